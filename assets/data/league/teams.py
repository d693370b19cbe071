"""Every team of the league, dealt into the divisions."""

import random

from assetkit import json_file
from data.league import players
from data.league.ladder import DIVISIONS
from data.league.peoples import BRITONS, PEOPLES

SEED = 1771

FLOATING_ID = "000"
FLOATING_CLUB = ("Wayfarers", "Eleven")
# The team that the player picks takes over the floating team's skills, so this is how strong a new game starts.
STARTING_SKILL = 2.6

# In batting order. The player's captain goes in ahead of them, which sends the last two to the bench.
SQUAD = ("batter",) * 4 + ("allrounder",) * 2 + ("bowler",) * 5 + ("batter",)
# How far a team's standard may lie from its division's, and a player's skill from his team's.
TEAM_SPREAD = 0.4
PLAYER_SPREAD = 0.9

# A shirt colour and the four trims that suit it. Neighbours in the list differ clearly, and teams take the colours
# in turn, so no two teams of a division look alike.
WHITE, NAVY, GOLD, BLACK, SKY, RED, ORANGE, LIME = (
    "F4F4F0", "14235C", "FFC928", "22242C", "7CCBFF", "E0313F", "FF8A1F", "B5E83A")
KITS = (
    ("E0313F", (WHITE, NAVY, GOLD, BLACK)), ("2F7BFF", (WHITE, GOLD, NAVY, ORANGE)),
    ("FFC928", (NAVY, BLACK, RED, "1E7A46")), ("6B35C8", (GOLD, WHITE, SKY, LIME)),
    ("12B5A6", (NAVY, WHITE, BLACK, ORANGE)), ("FF7A1A", (BLACK, NAVY, WHITE, SKY)),
    ("1B2F7A", (SKY, GOLD, RED, WHITE)), ("F2559C", (NAVY, WHITE, BLACK, GOLD)),
    ("0F6B3C", (GOLD, WHITE, RED, LIME)), ("66C2FF", (NAVY, WHITE, RED, GOLD)),
    ("8A1C3A", (GOLD, SKY, WHITE, ORANGE)), ("A6DB2A", (BLACK, NAVY, WHITE, "6B35C8")),
    ("2B2D38", (ORANGE, LIME, RED, SKY)), ("FF6B5A", (NAVY, WHITE, BLACK, GOLD)),
    ("0B7FA8", (ORANGE, WHITE, LIME, GOLD)), ("D9A441", (BLACK, "8A1C3A", NAVY, WHITE)),
    ("B03BD1", (WHITE, BLACK, GOLD, SKY)), ("2FBF71", (WHITE, NAVY, BLACK, GOLD)),
    ("9C4A1E", (GOLD, WHITE, SKY, BLACK)), ("AEB8CC", (NAVY, RED, BLACK, "6B35C8")),
)


def kit(number):
    shirt, trims = KITS[number % len(KITS)]
    trim = trims[number // len(KITS) % len(trims)]
    trousers, stripe = (trim, shirt) if trim in (NAVY, BLACK) else (shirt, trim)
    return {
        "cap": shirt, "torso": shirt, "torso_top": shirt, "torso_side": trim, "sleeves": trim, "pads": trousers,
        "pants": trousers, "pants_side": stripe, "teamColour1": shirt, "teamColour2": trim, "teamColour3": WHITE,
        "effectsColour1": shirt, "effectsColour2": trim,
    }


def squad(rng, team_id, people, standard, names_taken):
    members = []
    for order, (role, last) in enumerate(zip(SQUAD, rng.sample(people.last_names, len(SQUAD))), 1):
        first = rng.choice([first for first in people.first_names if (first, last) not in names_taken])
        names_taken.add((first, last))
        members.append({
            "id": f"{team_id}-{order:02}", "batOrder": order, **players.names(first, last), **players.style(rng),
            **players.skills(rng, role, standard, PLAYER_SPREAD), **players.looks(rng, people),
        })
    return members


def team(rng, number, club, people, standard, coaches, names_taken):
    team_id, (place, nickname) = f"{number:03}", club
    members = squad(rng, team_id, people, standard, names_taken)
    return {
        "id": team_id, "region": people.region if team_id != FLOATING_ID else "none", "name": place.upper(),
        "nickname": nickname, "short": (place[:2] + nickname[0]).upper(), **kit(number), "skin": members[0]["skin"],
        "hair": members[0]["hair"], "coachBat": coaches, "coachBowl": coaches, "coachField": coaches,
        "players": members,
    }


def deal_clubs(rng):
    """Every club with its people, the regions taking turns so that each division mixes them."""
    regions = {}
    for people in PEOPLES:
        regions.setdefault(people.region, []).extend((club, people) for club in people.clubs)
    for clubs in regions.values():
        rng.shuffle(clubs)
    while any(regions.values()):
        yield from (clubs.pop() for clubs in regions.values() if clubs)


def league():
    """The teams, the divisions, and the (first, last) names that their players have taken."""
    rng, names_taken = random.Random(SEED), set()
    teams = [team(rng, int(FLOATING_ID), FLOATING_CLUB, BRITONS, STARTING_SKILL, 0, names_taken)]
    divisions, clubs = [], deal_clubs(rng)
    for division in DIVISIONS:
        for _ in range(division.teams):
            standard = division.skill + rng.uniform(-TEAM_SPREAD, TEAM_SPREAD)
            teams.append(team(rng, len(teams), *next(clubs), standard, division.coaches, names_taken))
        divisions.append({
            "division_id": division.id, "division_image": division.image, "division_level": division.level,
            "division_name": division.name, "teams": [member["id"] for member in teams[-division.teams:]],
        })
    return teams, divisions, names_taken


TEAMS, LADDER, NAMES_TAKEN = league()
json_file("teamData.json", players.as_saved({"team": TEAMS}))
json_file("divisionData.json", players.as_saved(LADDER))
