"""The badges of the fifteen divisions, of the staff's roles and of their levels."""

from art import kit
from art.kit import INK, WHITE, circle, group, mirrored, outline, path, polar
from assetkit import picture

SIZE = 240

DISC = "M0 -44a44 44 0 1 0 0.01 0Z"
HEXAGON = "M0 -48L42 -24V24L0 48L-42 24V-24Z"
PENNANT = "M-38 -44H38V26L0 49L-38 26Z"
CREST = "M0 -48Q14 -38 32 -46L45 -30Q34 -16 42 6Q42 36 0 50Q-42 36 -42 6Q-34 -16 -45 -30L-32 -46Q-14 -38 0 -48Z"

# Five tiers of three, from the top. A tier has its shape and metal, and each division its own colour.
TIERS = [
    (CREST, kit.GOLD, ("#d6203f", kit.PURPLE, "#2743c9")),
    (kit.SHIELD, kit.GOLD, ("#0f8f83", "#c2338a", "#e2621b")),
    (PENNANT, kit.SILVER, (kit.BATTING, "#1d8a45", "#a82033")),
    (HEXAGON, kit.BRONZE, ("#5a3bd6", "#1191c2", "#b8541c")),
    (DISC, (WHITE, "#cfdaff"), ("#e0566a", kit.TEAL, kit.FIELDING)),
]


def laurel(metal):
    leaves = [group(path("M0 0Q-8 -9 0 -20Q8 -9 0 0Z", metal, **outline(1.5)), at=polar(0, 2, 49, angle), rotate=angle - 62)
              for angle in range(76, 170, 15)]
    return mirrored(leaves)


def division_badge(number):
    tier, step = divmod(number - 1, 3)
    shape, metal, colours = TIERS[tier]
    colour = colours[step]
    stars = 3 - step
    crossed_bats = mirrored(kit.bat_shape(0, 0, 150, rotate=222))
    return kit.svg(SIZE, SIZE, group(
        tier == 2 and crossed_bats, tier < 2 and laurel(metal),
        number == 1 and [kit.icon_shape("crown", 0, -52, 36, INK), kit.icon_shape("crown", 0, -52, 31, kit.YELLOW)],
        path(shape, metal, **outline(2.5)),
        group(path(shape, (kit.lighter(colour, 0.15), kit.darker(colour, 0.15)), **outline(2)),
              kit.clipped(path(shape, WHITE), kit.rect(0, -50, 50, 100, INK, opacity=0.16)), scale=0.85),
        kit.text(0, -22, "DIVISION", 10.5, WHITE, "plain"), kit.text(0, 1, number, 43, WHITE, "condensed", shadow=True, edge=1.5),
        [kit.star_shape((i - (stars - 1) / 2) * 12, 26, 11, edge=None) for i in range(stars)],
        at=(SIZE / 2, SIZE / 2 + 8 * (tier == 0)), scale=(1.85, 1.9, 2.05, 2.35, 2.45)[tier]))


for division in range(1, 16):
    picture(f"TITLE_division_{division:02}", division_badge(division))

ROLES = {
    "assistant": ("ASSISTANT", "clipboard", kit.TEAL), "agent": ("AGENT", "briefcase", kit.PURPLE),
    "coach_batting": ("BATTING COACH", "bat", kit.BATTING), "coach_bowling": ("BOWLING COACH", "ball", kit.BOWLING),
    "coach_fielding": ("FIELDING COACH", "glove", kit.FIELDING), "captain": ("CAPTAIN", "star", kit.ORANGE),
    "big_wig": ("THE OWNER", "crown", "#c27808"),
}
for role, (words, icon, colour) in ROLES.items():
    picture(f"LOGO_staff_{role}", kit.svg(
        460, 100, kit.rect(40, 14, 414, 72, (colour, kit.darker(colour)), 36, **outline(4, WHITE)),
        circle(50, 50, 46, kit.darker(colour, 0.35), **outline(5, WHITE)), kit.icon_shape(icon, 50, 50, 56),
        kit.text(270, 50, words, 39, shadow=True)))

# Light, because the game tints the shield of the next level.
for level in range(6):
    picture(f"ICON_shield_level{level}", kit.svg(
        140, 140, kit.shield_shape(70, 70, 132, (WHITE, "#dfe5f7"), edge=INK), kit.text(70, 40, "LEVEL", 20, kit.MUTED_TEXT, "plain"),
        kit.text(70, 82, level, 68, INK, "plain")))
