"""Invents cricketers: a name and a face that fit their people, and skills that fit their role."""

import string

from data.league.peoples import SKINS

MAX_SKILL = 10

# Shares of the player's standard that go to batting and to bowling.
ROLES = {"batter": (1.0, 0.3), "allrounder": (0.85, 0.85), "bowler": (0.4, 1.0)}

# Each option with its weight.
DARK_HAIR = {"1E1614": 14, "3B2519": 5, "8D929E": 1}
ANY_HAIR = {"1E1614": 4, "3B2519": 7, "6B3F22": 7, "A8471C": 2, "D9772B": 2, "E6BE62": 5, "8D929E": 1}
HAIR_STYLES = {1: 1, 2: 4, 3: 3, 4: 2, 5: 1, 6: 2, 7: 3, 8: 1}
BEARDS = {1: 10, 2: 4, 3: 2, 4: 3, 5: 1, 6: 1}
MOUSTACHES = {1: 18, 2: 2, 3: 3, 4: 1, 5: 1, 6: 1}
PLAIN_ACCESSORIES = {0: 22, 5: 1, 6: 1, 7: 1, 8: 1, 9: 1}
FLASHY_ACCESSORIES = {0: 5, 5: 1, 6: 2, 7: 2, 8: 2, 9: 2}
HANDS = {"right": 3, "left": 1}
BOWLING_STYLES = {"Fast_T20": 3, "FastSwing_T20": 3, "Medium_T20": 4, "Slow_T20": 1, "WristSpin_T20": 2,
                  "FingerSpin_T20": 2}


def as_saved(record):
    """The record as the game saves it, with every leaf a text."""
    if isinstance(record, dict):
        return {key: as_saved(value) for key, value in record.items()}
    if isinstance(record, list):
        return [as_saved(value) for value in record]
    return str(record).lower() if isinstance(record, bool) else str(record)


def draw(rng, weights):
    return rng.choices(list(weights), list(weights.values()))[0]


def short_name(first, last):
    """The form that the game gives a captain whom the player names: "K.Brennan-lee"."""
    def capitalised(word):
        # Only the letters A to Z change case, as in the game.
        head = word[:1].upper() if word[:1].isascii() else word[:1]
        return head + word[1:].translate(str.maketrans(string.ascii_uppercase, string.ascii_lowercase))
    if not first or not last:
        return capitalised(first + last)
    return f"{first[0]}.{capitalised(last)}"


def names(first, last):
    return {"name": short_name(first, last), "firstname": first, "lastname": last}


def colouring(skin, hair):
    return {"skin": skin, **dict.fromkeys(("hair", "eyeBrows", "facialHair", "moustache", "beard"), hair)}


def looks(rng, people, accessories=PLAIN_ACCESSORIES):
    skin = rng.choices(SKINS, people.skin_weights)[0]
    return {
        **colouring(skin, draw(rng, ANY_HAIR if skin in SKINS[:2] else DARK_HAIR)),
        "avatarHair": draw(rng, HAIR_STYLES), "avatarNose": rng.randint(1, 6), "avatarEyes": rng.randint(1, 6),
        "avatarBeard": draw(rng, BEARDS), "avatarMoustache": draw(rng, MOUSTACHES),
        "avatarAccessory": draw(rng, accessories),
    }


def style(rng):
    bat_hand = draw(rng, HANDS)
    return {
        "batHand": bat_hand, "bowlHand": bat_hand if rng.random() < 0.8 else draw(rng, HANDS),
        "bowlStyle": draw(rng, BOWLING_STYLES), "bat": rng.randint(0, 2), "shoes": rng.randint(0, 2),
        "gloves": rng.randint(0, 2),
    }


def skills(rng, role, standard, spread):
    """Skills for a specialist of about `standard`, each off by up to `spread`."""
    shares = dict(zip(("skillBat", "skillBowl", "skillField"), (*ROLES[role], 0.8)))
    return {key: max(1, min(MAX_SKILL, round(standard * share + rng.uniform(-spread, spread))))
            for key, share in shares.items()}
