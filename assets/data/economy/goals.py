"""The goals of the owner, the bookmaker and the star players, each list in the order in which it is set.

A goal blocks those behind it, so the easy and the one-off ones come first. A reward counts in the dollars that one
token buys; a race's is also multiplied by the division's level.
"""

import re
from pathlib import Path

from assetkit import check, json_file, read_source

VERSION = 1
GOAL_IDS = Path(__file__).parents[3] / "src/data/goals/GoalIds.h"

OWNER = [
    (4, 2, "Give our captain a new look."),
    (9, 8, "Hire a new assistant."),
    (14, 6, "Upgrade the batting coach."),
    (2, 4, "Improve one of your captain's skills."),
    (19, 2, "After a match, tap the match fee to see how it works."),
    (22, 3, "Make a change to the playing eleven."),
    (15, 8, "Upgrade the bowling coach."),
    (16, 3, "Try a different bowling style."),
    (20, 3, "Open the season's rankings for most sixes."),
    (8, 12, "Sign a star player between seasons."),
    (18, 4, "Scroll back to your very first season in your captain's career."),
    (5, 10, "Upgrade the fielding coach."),
    (23, 8, "Finish a match without fast-tracking our bowling."),
    (12, 20, "Upgrade the agent."),
    (17, 16, "Bring in a special player from the bench."),
    (6, 12, "Trust the team: fast-track a whole match."),
    (7, 20, "Drive a hard bargain: offend a star with a low offer."),
    (24, 10, "Share your captain's profile."),
    (25, 10, "Share a match summary."),
    (21, 30, "When the energy drinks run out, watch a video for more."),
]

BOOKMAKER = [
    (6, 2, "Win the toss."),
    (2, 6, "Win a chase with six or more wickets in hand."),
    (4, 8, "Win with your captain as man of the match."),
    (1, 10, "Hit six sixes in a match with your captain."),
    (3, 16, "Bat first and win by more than 50 runs."),
    (14, 20, "Be named player of the season."),
    (12, 24, "End a season as its leading run scorer."),
    (7, 30, "Have one of your batsmen score a century."),
    (10, 40, "End a season with the most sixes."),
    (13, 100, "Score more than 200 in an innings with your captain."),
    (15, 300, "Win the final of Division 1."),
    # A good player meets these so seldom that they would keep the prize for the title waiting.
    (5, 30, "It happens to the best: get a duck with your captain."),
    (11, 100, "Something to soften the blow: lose a final."),
    (8, 200, "End a season as its leading wicket taker."),
    (9, 250, "Bowl a maiden over with your captain."),
]

# A star from another division is credited with a good game for every match played in ours, which is several to the
# captain's one. The captain plays first, so each target is one that a single good match reaches.
RACES = [
    ("batter", "runs", 25, 1), ("allrounder", "sixes", 3, 1), ("allrounder", "wins", 1, 1), ("bowler", "wickets", 1, 2),
    ("batter", "runs", 40, 2), ("batter", "sixes", 5, 2), ("bowler", "wickets", 2, 4), ("allrounder", "runs", 60, 3),
    ("batter", "sixes", 8, 4), ("batter", "runs", 80, 5),
]


def _race_text(challenge, target):
    prize = f"a {challenge[:-1]}" if target == 1 else f"{target} {challenge}"
    return f"Beat {{star}} to {prize}."


def _goals(giver, goals):
    return [{"id": f"{giver}{number}", "reward": reward, "text": text} for number, reward, text in goals]


json_file("goalData.json", {
    "version": VERSION, "owner": _goals("owner", OWNER), "bookmaker": _goals("bookmaker", BOOKMAKER),
    "allstar": [
        {
            "id": f"allstar{number}", "reward": reward, "text": _race_text(challenge, target),
            "playerType": rival, "challengeType": challenge, "target": target,
        }
        for number, (rival, challenge, target, reward) in enumerate(RACES, 1)
    ],
})


@check
def every_goal_can_be_finished(resources):
    table = resources.json("goalData.json")
    sent = set(re.findall(r'"(\w+)"', read_source(GOAL_IDS)))
    ids = [goal["id"] for giver in ("owner", "bookmaker", "allstar") for goal in table[giver]]
    if len(set(ids)) != len(ids):
        yield "two goals share an id"
    for goal in table["owner"] + table["bookmaker"]:
        if goal["id"] not in sent:
            yield f'nothing in the game finishes {goal["id"]}'
    rivals = {star["label"] for star in resources.json("starPlayerData.json")["players"] if int(star["agent"]) == 5}
    for race in table["allstar"]:
        if race["playerType"] not in rivals:
            yield f'{race["id"]} has no top {race["playerType"]} to race'
        if race["challengeType"] not in ("runs", "wickets", "wins", "sixes") or race["target"] <= 0:
            yield f'{race["id"]} has nothing to race to'
        if len(re.findall(r"\{.*?\}", race["text"])) != 1:
            yield f'{race["id"]} needs one place for the rival\'s name'
