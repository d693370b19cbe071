"""The fifteen divisions, lowest first: the rules of a season in each, and how strong its teams are."""

from typing import NamedTuple

from assetkit import json_file, needs


class Division(NamedTuple):
    level: int
    teams: int  # Computer teams; the player's is one more.
    overs: int
    skill: float  # Of an average specialist, out of 10.
    coaches: int  # Added to every player's skills.
    stars: int  # Signed by each computer team.

    @property
    def id(self):
        return f"division_{self.level:02}"

    @property
    def name(self):
        """The number that the player sees: 1 is the top."""
        return len(DIVISIONS) + 1 - self.level

    @property
    def image(self):
        return f"TITLE_division_{self.name:02}"


# Rivals are better on paper, since the player's timing is worth several points. docs/balance.md has the measurements.
DIVISIONS = [
    #        level teams overs skill coaches stars
    Division(1, 1, 5, 1.8, 0, 0),
    Division(2, 5, 5, 3.2, 1, 0),
    Division(3, 5, 5, 5.0, 3, 0),
    Division(4, 5, 5, 5.5, 3, 1),
    Division(5, 5, 5, 6.9, 3, 1),
    Division(6, 5, 10, 6.4, 4, 1),
    Division(7, 5, 10, 7.0, 4, 1),
    Division(8, 6, 10, 7.6, 4, 1),
    Division(9, 6, 10, 8.2, 4, 1),
    Division(10, 6, 10, 7.7, 5, 1),
    Division(11, 6, 10, 8.1, 5, 1),
    Division(12, 6, 20, 8.6, 5, 1),
    Division(13, 6, 20, 9.0, 5, 2),
    Division(14, 6, 20, 9.3, 5, 2),
    Division(15, 6, 20, 9.8, 5, 2),
]

# Tokens in the lowest division. They double on the way to the top.
REMATCH_COSTS = {"rematch_cost_group": 5, "rematch_cost_semi": 8, "rematch_cost_final": 12}
OWNER_OFFER_PER_LEVEL = 50_000


def parameters(division):
    # The lowest division is the guided first season: three matches against one team, then the final against it.
    # Nobody is relegated back into it.
    guided = division.level == 1
    climbed = (division.level - 1) / (len(DIVISIONS) - 1)
    values = {
        "star_players": division.stars,
        "matches_per_team": 3 if guided else 1,
        "finals": 1 if guided else 2,
        "relegation": int(division.level > 2),
        "overs": division.overs,
        "owner_offer": OWNER_OFFER_PER_LEVEL * division.level,
        **{key: round(cost * (1 + climbed)) for key, cost in REMATCH_COSTS.items()},
    }
    return {key: str(value) for key, value in values.items()}


json_file("divisionDataParameters.json", {division.id: parameters(division) for division in DIVISIONS})
needs("picture", *(division.image for division in DIVISIONS))
