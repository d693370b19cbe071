"""The energy rules of each division. They are also the defaults of remote configuration.

Drinks come back faster than matches use them when the player bats his own innings, so an evening's play is
free. Only somebody who fast-tracks match after match runs dry, and then for a few minutes.
"""

from assetkit import check, json_file

# Saves made under another version get a full storage; change it together with the numbers.
VERSION = "1"
RULES = ("storageCapacity", "matchCost", "replenishTime", "refillCost", "videoReward", "videoRewardCap", "playAgainWhen")
# Up to which level, and the rules in the order above.
BANDS = [
    (5, (10, 2, 1, 1, 2, 5, "available")),
    (10, (16, 4, 1, 1, 4, 5, "available")),
    (15, (24, 6, 1, 1, 6, 5, "available")),
]


def _keys(level):
    values = next(values for top, values in BANDS if level <= top)
    return {f"energy_division_{level:02}_{rule}": str(value) for rule, value in zip(RULES, values)}


json_file("divisionEnergySystemData.json", {
    "division_energy_data": {
        "file_version": VERSION, **{key: value for level in range(1, 16) for key, value in _keys(level).items()},
    },
})


@check
def every_division_can_be_played(resources):
    table = resources.json("divisionEnergySystemData.json")["division_energy_data"]
    if not table["file_version"]:
        yield "the energy rules need a version"
    for division in (entry["division_id"] for entry in resources.json("divisionData.json")):
        rules = {rule: table.get(f"energy_{division}_{rule}") for rule in RULES}
        if not all(rules.values()):
            yield f"{division} lacks energy rules"
        elif int(rules["replenishTime"]) <= 0 or int(rules["matchCost"]) > int(rules["storageCapacity"]):
            yield f"{division} can never hold the drinks for a match"
        elif rules["playAgainWhen"] not in ("full", "available"):
            yield f'{division} has an unknown "playAgainWhen"'
