"""The tables that turn skill into runs. `build/benchmarks` prints the cricket that they give."""
import itertools

from assetkit import check, json_file

RESULTS = (-1, 0, 1, 2, 3, 4, 6)
SKILLS = range(1, 16)  # A player's 1 to 10, and his coach's 0 to 5.
BALLS_PER_CATEGORY = 200

# What each skill is worth, from 1 up; a batsman's lead is his worth less the bowler's. A point counts most for a poor
# bowler and for a fine batsman, so that the computer can keep up with a player who times his taps well at both ends
# of the league. The very best bowlers stand out again, or nobody would ever bowl a maiden.
BATTING_WORTH = (-10, -8, -6, -4, -2, 0, 2, 5, 8, 11, 14, 18, 22, 26, 29)
BOWLING_WORTH = (-12, -10, -8, -5, -2, 0, 3, 6, 8, 10, 11, 12, 14, 17, 21)

# Percent of balls with each result, by the batsman's lead. Level pegging is ordinary Twenty20.
ANCHORS = {
    -31: (21.0, 55.0, 20.0, 2.0, 0.0, 1.5, 0.5),
    -10: (10.5, 42.0, 33.0, 5.0, 0.5, 6.5, 2.5),
    0: (5.0, 30.5, 35.5, 7.5, 0.5, 14.5, 6.5),
    4: (4.8, 26.0, 25.0, 6.5, 0.5, 19.2, 18.0),
    8: (4.6, 22.0, 15.0, 5.0, 0.5, 22.9, 30.0),
    13: (4.2, 17.0, 10.0, 4.0, 0.5, 24.3, 40.0),
    41: (2.0, 5.0, 24.2, 4.0, 0.5, 24.3, 40.0),
}


def percentages(lead):
    low = max(anchor for anchor in ANCHORS if anchor <= lead)
    high = min(anchor for anchor in ANCHORS if anchor >= lead)
    share = (lead - low) / (high - low) if high > low else 0
    return [a + (b - a) * share for a, b in zip(ANCHORS[low], ANCHORS[high])]


def results(lead):
    """Each result as often as it should come up. Rounding the running total keeps the rise with the lead smooth."""
    ends = [round(total * BALLS_PER_CATEGORY / 100) for total in itertools.accumulate(percentages(lead))]
    return [result for result, start, end in zip(RESULTS, [0, *ends], ends) for _ in range(start, end)]


def lead_of(batting, bowling):
    return BATTING_WORTH[batting - 1] - BOWLING_WORTH[bowling - 1]


def category(lead):
    return f"lead_{lead}"


json_file("autoPlayData.json", {
    "matchups": [{"batting": batting, "bowling": bowling, "shot_result_array": category(lead_of(batting, bowling))}
                 for batting in SKILLS for bowling in SKILLS],
    "shot_results": {category(lead): results(lead) for lead in range(min(ANCHORS), max(ANCHORS) + 1)},
    "fielding": {"multiplier": 1, "ceiling": 15, "floor": 0},
})

# Fielding stays low: it turns a single into a dot, and a dot off a straight ball is bowled.
json_file("manualPlayData.json", {
    "batting": {"multiplier": 20, "ceiling": 80, "floor": 0},
    "bowling": {"multiplier": 20, "ceiling": 60, "floor": 0},
    "fielding": {"multiplier": 0.5, "ceiling": 7, "floor": 1},
})


@check
def each_point_of_skill_helps(_resources):
    def runs(batting, bowling):
        return sum(max(result, 0) for result in results(lead_of(batting, bowling)))

    for skill in SKILLS[1:]:
        for other in SKILLS:
            if runs(skill, other) <= runs(skill - 1, other):
                yield f"autoPlayData.json: batting {skill} is no better than {skill - 1} against bowling {other}"
            if runs(other, skill) >= runs(other, skill - 1):
                yield f"autoPlayData.json: bowling {skill} is no better than {skill - 1} against batting {other}"
