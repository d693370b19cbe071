"""What the lists of teams share: a header, a row, its marker, and the helmet that takes a team's colour."""

from art import kit
from assetkit import picture

# The face of both panels sits low, where the lists put their text; the room above it separates the rows.
picture("PANEL_buy_currency", kit.svg(1040, 230, kit.panel_shape(0, 22, 1040, 208, "dark", 36, shadow=8)))
picture("PANEL_division_position_home", kit.svg(960, 140, kit.panel_shape(0, 20, 960, 120, "light", 28, shadow=6)))
# Marks a row that opens: a closed region of teams, or a star player who may be approached.
picture("BTN_view", kit.round_button("right", 104))

DOME = "M38,176 C22,92 74,30 150,30 C212,30 250,70 256,122 L150,140 L138,214 Q96,226 56,206 Z"
PEAK = "M150,122 L252,108 Q288,116 294,138 Q220,150 148,148 Z"
GRILLE = "M134,176 Q200,186 262,170 M132,208 Q196,226 252,206 M128,214 Q176,278 228,254 Q258,218 264,148 M204,152 L196,260"


def helmet(number, facing):
    def whole(*body):
        return kit.svg(300, 300, kit.group(*body, at=(0 if facing > 0 else 300, 6), scale=(facing, 1)))

    picture(f"ICON_team{number}_base_clr", whole(kit.path(DOME, kit.WHITE), kit.path(PEAK, kit.WHITE)))
    picture(f"ICON_team{number}_outline", whole(
        kit.clipped(kit.path(DOME, kit.WHITE),
                    kit.path("M0,90 Q60,190 170,160 L170,240 L0,240 Z", kit.INK, opacity=0.22)),
        kit.line("M74,104 Q92,62 140,56", kit.WHITE, 14, opacity=0.55),
        kit.path(DOME, "none", **kit.outline(11)), kit.path(PEAK, kit.INK + "38", **kit.outline(11)),
        kit.line(GRILLE, kit.INK, 19), kit.line(GRILLE, "#dfe6fa", 9),
        kit.circle(122, 186, 24, kit.SILVER, **kit.outline(9)), kit.circle(122, 186, 7, kit.INK),
        kit.star_shape(204, 82, 44)))


helmet(1, 1)
helmet(2, -1)
