"""The coaches, agents and assistants, the club's owner and the bookmaker: thirty people, each in three sizes."""

from art import kit
from art.people import accessories as wear
from art.people import body, face, hair
from art.people import outfits as dress
from art.people.common import BUST_BOTTOM, HAIR_COLOURS, SKIN_TONES, TOP
from assetkit import picture

FAIR, LIGHT, TAN, BROWN, DARK, DEEP = (f"#{tone}" for tone in SKIN_TONES)
BLACK, COFFEE, CHESTNUT, AUBURN, GINGER, BLOND, GREY, SILVER = (f"#{colour}" for colour in HAIR_COLOURS)
NAVY, BLUE_EYES, GREEN_EYES = "#27387f", "#3f86d6", "#3f9a5a"
SIZES = {"": (540, 630), "_small": (240, 280), "_help": (360, 420)}


def person(skin, colour, style, outfit, *worn, holds=None, head="standard", back=None, eyes=1, iris="#6a3d1e", nose=1,
           mouth="smile", beard=0, moustache=0, brows=0, lipstick=None, marks=None):
    """`worn` goes over the head; `holds` is a function of the skin colour. Lipstick brings a slighter build with it."""
    slight = bool(lipstick)
    features = [
        face.head(skin, "slim" if slight and head == "standard" else head), marks, hair.beard(beard, colour),
        face.mouth(mouth, lipstick), hair.moustache(moustache, colour), face.eyes(eyes, iris, slight),
        face.eyebrows(colour, slight, brows), face.nose(nose, skin), hair.hair(style, colour), worn,
    ]
    width = {"round": 1.06, "slim": 0.88}.get(head, 0.86 if slight else 1)
    return [back and hair.back_hair(back, colour),
            kit.group(body.chest(skin), body.neck(skin), outfit, scale=(width, 1)), features, holds and holds(skin)]


def bust(drawing, size):
    return kit.svg(*size, drawing, view=(-339, TOP, 678, BUST_BOTTOM - TOP))


ROSE, BERRY = "#e0566a", "#a82a4c"
OLD, FRECKLED = face.wrinkles(), face.freckles()

# Level 0 is the volunteer who fills in until somebody is hired.
STAFF = {
    "coach_batting": [
        person(FAIR, GINGER, 6, dress.t_shirt("#8f9abf"), holds=lambda s: dress.bat(s, "#8f9abf"), head="slim", eyes=2, nose=2,
               mouth="wobble", brows=12, marks=FRECKLED, iris=GREEN_EYES),
        person(TAN, BLACK, 7, dress.polo(kit.BATTING), holds=dress.bat, moustache=3, nose=5),
        person(LIGHT, BLOND, "swept", dress.tracksuit(kit.BATTING), wear.headband(kit.BATTING), holds=dress.bat, back="ponytail",
               nose=2, iris=BLUE_EYES, lipstick=ROSE),
        person(DARK, BLACK, 2, dress.tracksuit(NAVY, kit.LIME), wear.cap(kit.BATTING, "bat"), holds=lambda s: dress.bat(s, kit.LIME),
               eyes=5, nose=3, beard=3, moustache=2, mouth="grin"),
        person(BROWN, GREY, 1, dress.sweater(kit.BATTING), wear.turban("#2743c9"), holds=dress.bat, eyes=3, nose=5, beard=5, moustache=4),
        person(LIGHT, SILVER, 3, [dress.suit("#2743c9", kit.YELLOW), dress.medal()], holds=lambda s: dress.bat(s, NAVY, kit.GOLD),
               head="square", eyes=5, nose=4, iris=BLUE_EYES, mouth="grin", marks=OLD),
    ],
    "coach_bowling": [
        person(LIGHT, CHESTNUT, 5, dress.hoodie("#8f9abf"), holds=lambda s: dress.ball(s, "#c9e83a"), eyes=4, nose=6, beard=2, mouth="flat"),
        person(DEEP, BLACK, 4, dress.polo(kit.BOWLING), holds=dress.ball, eyes=2, nose=3, mouth="grin"),
        person(FAIR, AUBURN, 2, dress.tracksuit(kit.BOWLING), holds=dress.ball, head="square", eyes=6, nose=6, moustache=5, brows=-10,
               iris=GREEN_EYES, mouth="content"),
        person(BROWN, BLACK, "swept", dress.tracksuit("#a82033", kit.YELLOW), wear.earrings(), holds=dress.ball, back="bun", eyes=3,
               nose=1, lipstick=BERRY),
        person(TAN, BLOND, 6, dress.sweater(kit.BOWLING), wear.zinc(), holds=lambda s: dress.ball(s, kit.WHITE), head="round", eyes=5,
               nose=2, mouth="smirk", iris=BLUE_EYES),
        person(DARK, SILVER, "fringe", [dress.suit("#a82033", kit.YELLOW), dress.medal()], wear.glasses(kit.YELLOW),
               holds=lambda s: dress.ball(s, kit.YELLOW), nose=3, beard=4, moustache=3, marks=OLD),
    ],
    "coach_fielding": [
        person(FAIR, GREY, "fringe", dress.t_shirt("#8f9abf"), wear.flat_cap("#a08560"), holds=lambda s: dress.glove(s, "#c9a878"),
               head="round", eyes=4, nose=6, moustache=6, mouth="flat"),
        person(LIGHT, BLACK, "bob", dress.polo(kit.FIELDING), holds=dress.glove, back="nape", eyes=3, nose=2, lipstick=ROSE),
        person(BROWN, COFFEE, 8, dress.hoodie(kit.FIELDING), holds=dress.glove, nose=4, beard=4, moustache=2),
        person(LIGHT, GINGER, 2, dress.tracksuit(kit.FIELDING), wear.sunglasses(), wear.sun_hat(), holds=lambda s: dress.glove(s, kit.ORANGE),
               head="square", beard=2, mouth="grin"),
        person(DEEP, COFFEE, 4, dress.tracksuit("#14642c", kit.YELLOW), wear.headband(kit.YELLOW), wear.earrings(),
               holds=lambda s: dress.glove(s, kit.LIME), eyes=2, nose=2, lipstick=BERRY),
        person(TAN, GREY, 7, [dress.suit("#1d7a37", kit.YELLOW), dress.medal()], holds=lambda s: dress.glove(s, kit.YELLOW), eyes=6,
               nose=5, beard=3, moustache=4, marks=OLD),
    ],
    "agent": [
        person(TAN, COFFEE, 2, dress.hoodie("#68739c"), wear.glasses(round_lenses=True), holds=dress.phone, head="slim", eyes=2, nose=4,
               mouth="wobble", brows=10),
        person(FAIR, CHESTNUT, 7, dress.suit("#a08560", kit.TEAL), holds=dress.phone, head="slim", nose=4, iris=GREEN_EYES, marks=FRECKLED),
        person(DARK, BLACK, "bob", dress.suit(kit.TEAL), wear.earrings(), holds=dress.phone, back="nape", eyes=3, nose=2, lipstick=BERRY),
        person(TAN, BLACK, 3, dress.suit(NAVY, kit.PINK, stripes="#5568b8"), holds=dress.phone, eyes=6, nose=5, beard=2, moustache=2,
               mouth="smirk"),
        person(FAIR, AUBURN, 5, dress.suit(kit.PURPLE, shirt="#ffe9f3"), wear.glasses(kit.BOWLING), holds=dress.banknotes, back="flowing",
               nose=2, iris=GREEN_EYES, mouth="content", lipstick="#d6203f"),
        person(DEEP, BLACK, 1, dress.suit("#f4f7ff", kit.YELLOW, "#3a3f5c"), wear.sunglasses(("#56629b", kit.INK), kit.YELLOW),
               wear.earrings(), holds=dress.banknotes, nose=3, beard=3, moustache=3, mouth="grin"),
    ],
    "assistant": [
        None,
        person(TAN, COFFEE, "swept", [dress.polo("#3d6bff", kit.LIME), dress.lanyard()], holds=dress.clipboard, back="ponytail", eyes=2,
               nose=2, lipstick=ROSE),
        person(DARK, BLACK, 2, dress.tracksuit(kit.ORANGE), wear.headset(), holds=dress.clipboard, nose=3, beard=2, mouth="grin"),
        person(FAIR, GINGER, 5, dress.hoodie(kit.TEAL), wear.glasses(kit.PURPLE, True), holds=dress.clipboard, back="flowing", nose=2,
               iris=GREEN_EYES, marks=FRECKLED, lipstick=ROSE),
        person(LIGHT, SILVER, "fringe", dress.sweater(kit.PURPLE), wear.sun_hat("#fff6df", kit.PURPLE), holds=dress.clipboard, eyes=5,
               nose=6, beard=6, moustache=4, iris=BLUE_EYES),
    ],
}
BIG_WIG = person(LIGHT, SILVER, "fringe", dress.suit("#3a3f5c", kit.BOWLING, stripes="#6a7196"), wear.monocle(), holds=dress.cup,
                 head="round", eyes=4, nose=6, moustache=6, brows=-8, mouth="smile", iris=BLUE_EYES, marks=OLD)
BOOKMAKER = person(TAN, CHESTNUT, 2, dress.suit("#d9a23a", kit.FIELDING, stripes="#a8741c", bow=True), wear.trilby("#6b4a36", kit.FIELDING),
                   holds=dress.banknotes, eyes=6, nose=5, beard=6, moustache=2, mouth="smirk")

for role, people in STAFF.items():
    for level, drawing in enumerate(people):
        for suffix, size in SIZES.items() if drawing else ():
            picture(f"IMAGE_staff_{role}_level{level:02}{suffix}", bust(drawing, size))
picture("IMAGE_staff_big_wig_help", bust(BIG_WIG, SIZES["_help"]))
picture("IMAGE_Big_Wig", bust(BIG_WIG, SIZES["_help"]))
picture("IMAGE_John_Bookmaker", bust(BOOKMAKER, SIZES["_help"]))
