"""The star players of the market: twenty for each agent level, and a few without a price who come only as gifts."""

import itertools
import random

from assetkit import json_file
from data.league import players
from data.league.peoples import ISLANDERS, PEOPLES
from data.league.teams import NAMES_TAKEN

SEED = 2207

# By agent level: the standard of its stars, the step in which they haggle, and the range of prices in steps.
LEVELS = {
    1: (4.8, 20_000, (4, 7)),
    2: (6.0, 50_000, (4, 7)),
    3: (7.2, 100_000, (4, 6)),
    4: (8.4, 150_000, (4, 6)),
    5: (9.5, 250_000, (4, 6)),
}
ROLES_PER_LEVEL = ("batter", "bowler", "allrounder", "batter", "bowler") * 4
# How far the dearest star of a level lies above its standard, and the cheapest below.
PRICE_SPREAD = 0.7
GIFT_LEVEL = 3

# The star who is offered during the first run.
FIRST_STAR = ("Dex", "Marlo")


def star(rng, name, people, role, level, steps):
    standard, step, (fewest, most) = LEVELS[level]
    if steps:
        standard += PRICE_SPREAD * (2 * (steps - fewest) / (most - fewest) - 1)
    return {
        "id": "-".join(name).lower(), "batOrder": 0, "is_all_star": True, **players.names(*name), **players.style(rng),
        **players.skills(rng, role, standard, 0.4), **players.looks(rng, people, players.FLASHY_ACCESSORIES),
        "label": role, "agent": level, "price": steps * step, "special_price": steps * step // 2,
    }


def fresh_names(rng):
    """Names, with their people, that nobody in the league has. No two stars share a last name."""
    unused = [(people, rng.sample(people.last_names, len(people.last_names))) for people in PEOPLES]
    while True:
        for people, last_names in rng.sample(unused, len(unused)):
            last = last_names.pop()
            first = rng.choice([first for first in people.first_names if (first, last) not in NAMES_TAKEN])
            yield (first, last), people


def market():
    rng = random.Random(SEED)
    names = fresh_names(rng)
    stars = [star(rng, FIRST_STAR, ISLANDERS, "batter", 1, 5)]
    for level, role in itertools.islice(itertools.product(LEVELS, ROLES_PER_LEVEL), 1, None):
        stars.append(star(rng, *next(names), role, level, rng.randint(*LEVELS[level][2])))
    return stars + [star(rng, *next(names), role, GIFT_LEVEL, 0) for role in players.ROLES]


json_file("starPlayerData.json",
          players.as_saved({"is_recruitment_in_progress": False, "players": market(), "special_players": []}))
