"""The tables that turn skill into runs. `build/benchmarks` prints the cricket that they give."""
from assetkit import check, json_file

RESULTS = (-1, 0, 1, 2, 3, 4, 6)
SKILLS = range(1, 16)  # A player's 1 to 10, and his coach's 0 to 5.
BALLS_PER_CATEGORY = 200

# Percent of balls with each result, by the batsman's lead in skill over the bowler. Level pegging is ordinary
# Twenty20. The climb above it is steep because the computer must be able to outscore a player who times his taps well.
ANCHORS = {
    -14: (21.0, 55.0, 20.0, 2.0, 0.0, 1.5, 0.5),
    -5: (10.5, 42.0, 33.0, 5.0, 0.5, 6.5, 2.5),
    0: (5.0, 30.0, 36.0, 7.5, 0.5, 13.5, 7.5),
    2: (4.0, 25.0, 34.0, 8.5, 0.5, 17.0, 11.0),
    5: (3.0, 18.0, 30.0, 9.0, 1.0, 22.0, 17.0),
    9: (2.0, 12.0, 24.0, 9.0, 1.0, 28.0, 24.0),
    14: (1.5, 8.5, 19.0, 8.0, 1.0, 32.5, 29.5),
}


def percentages(lead):
    low = max(anchor for anchor in ANCHORS if anchor <= lead)
    high = min(anchor for anchor in ANCHORS if anchor >= lead)
    share = (lead - low) / (high - low) if high > low else 0
    return [a + (b - a) * share for a, b in zip(ANCHORS[low], ANCHORS[high])]


def results(lead):
    """Each result as often as it should come up. Dot balls make up the rounding."""
    counts = {result: round(percent * BALLS_PER_CATEGORY / 100) for result, percent in zip(RESULTS, percentages(lead))}
    counts[0] += BALLS_PER_CATEGORY - sum(counts.values())
    return [result for result, count in counts.items() for _ in range(count)]


def category(lead):
    return f"lead_{lead}"


LEADS = range(min(ANCHORS), max(ANCHORS) + 1)

json_file("autoPlayData.json", {
    "matchups": [{"batting": batting, "bowling": bowling, "shot_result_array": category(batting - bowling)}
                 for batting in SKILLS for bowling in SKILLS],
    "shot_results": {category(lead): results(lead) for lead in LEADS},
    "fielding": {"multiplier": 1, "ceiling": 15, "floor": 0},
})

# Fielding stays low: it turns a single into a dot, and a dot off a straight ball is bowled.
json_file("manualPlayData.json", {
    "batting": {"multiplier": 6, "ceiling": 45, "floor": 0},
    "bowling": {"multiplier": 8, "ceiling": 60, "floor": 0},
    "fielding": {"multiplier": 0.5, "ceiling": 7, "floor": 1},
})


@check
def each_point_of_skill_helps(_resources):
    runs = [sum(max(result, 0) for result in results(lead)) for lead in LEADS]
    for lead, fewer, more in zip(LEADS[1:], runs, runs[1:]):
        if more <= fewer:
            yield f"autoPlayData.json: {category(lead)} scores no more than {category(lead - 1)}"
