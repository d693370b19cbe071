#!/usr/bin/env python3
"""Plays whole careers with the bot, prints how they went, and fails when the game is out of balance.

docs/balance.md explains the figures. The game must have been built.
"""

import argparse
import collections
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

TOP = 15
LOWEST_FIVE = range(1, 6)
MOST_SEASONS = 30
CLUMSY_SEASONS = 25
FIRST_LAUNCH = 1_781_524_800
BREAK_FOR_ENERGY = 3600
# Promotions raise a squad's skills for nothing, up to this.
FREE_SKILL = 5
# A match is close when the losers' run rate comes within this share of the winners'.
CLOSE = 0.85


class Game:
    """playtest on a save folder."""

    def __init__(self, program, folder, seed, *options):
        self.process = subprocess.Popen(
            [program, "--save-dir", folder, "--seed", str(seed), "--now", str(FIRST_LAUNCH), *options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env={**os.environ, "TZ": "UTC"})
        self.name = f"seed {seed} {' '.join(options)}"

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()

    def run(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline() or '{"error": "the game has ended"}')
        if answer.get("error") or answer["problems"]:
            raise RuntimeError(f'{self.name}: {command}: {answer.get("error") or answer["problems"]}')
        return answer

    def play(self, is_over):
        """The career as it stood after each match, with the seconds that the match and its menus took."""
        matches, then = [], FIRST_LAUNCH
        while not matches or not is_over(matches[-1]):
            self.run("until match")
            self.run("until match_summary")
            answer = self.run("career")
            breaks, seconds = divmod(answer["now"] - then, BREAK_FOR_ENERGY)
            matches.append({**answer["career"], **answer["career"]["match"], "breaks": breaks, "seconds": seconds})
            then = answer["now"]
        return matches


def is_title(match):
    return match["level"] == TOP and match["final"] and match["won"]


def career(program, seed, timing_error, seasons, stop_at_title):
    with tempfile.TemporaryDirectory() as folder, \
            Game(program, folder, seed, "--timing-error", str(timing_error), "--spend") as game:
        matches = game.play(lambda match: match["season"] > seasons or stop_at_title and is_title(match))
    return [match for match in matches if match["season"] <= seasons]


def edit_save(folder, name, edit):
    path = next(path for copy in ("", "_upload") if (path := Path(folder, f"{name}{copy}.json")).exists())
    record = json.loads(path.read_text())
    edit(record)
    path.write_text(json.dumps(record))


def unimproved_season(program, seed):
    """A season in the top division with nothing bought: the club is lifted there after its first season."""
    with tempfile.TemporaryDirectory() as folder:
        with Game(program, folder, seed) as game:
            game.run("until division_change_layer")
        club = None

        def lift_profile(user):
            nonlocal club
            club = user["team_id"]
            user.update(current_division_id=f"division_{TOP}", current_division_level=str(TOP))
            give_free_skills([user["captain"]])

        def lift_club(divisions):
            divisions[1]["teams"].remove(club)
            divisions[-1]["teams"].append(club)

        def give_free_skills(players):
            for player in players:
                player.update(dict.fromkeys(("skillBat", "skillBowl", "skillField"), str(FREE_SKILL)))

        edit_save(folder, "userData", lift_profile)
        edit_save(folder, "divisionData", lift_club)
        edit_save(folder, "teamData", lambda league: give_free_skills(
            next(team for team in league["team"] if team["id"] == club)["players"]))
        with Game(program, folder, seed, "--timing-error", "2") as game:
            return [match for match in game.play(lambda match: match["season"] > 2) if match["season"] == 2]


def mean(values):
    return statistics.fmean(list(values) or [0])


def win_rate(matches):
    return mean(match["won"] for match in matches)


def balls(innings):
    overs, _, rest = innings["overs"].partition(".")
    return max(1, 6 * int(overs) + int(rest or 0))


def is_close(match):
    """An innings that ends all out counts as lasting as long as the longer one."""
    sides = match["for"], match["against"]
    rates = [side["runs"] / (max(map(balls, sides)) if side["wickets"] == 10 else balls(side)) for side in sides]
    return min(rates) >= CLOSE * max(rates)


def best(match, skill, count):
    return mean(sorted(player[skill] for player in match["eleven"])[-count:]) + match["staff"][skill]


def run_rate(matches, side):
    return 6 * sum(match[side]["runs"] for match in matches) / sum(balls(match[side]) for match in matches)


def print_divisions(title, careers):
    print(f"\n{title}\n\n| division | seasons | matches | won | close | for | against | an over | bat | bowl | stars | "
          "dollars | tokens | minutes |\n" + "|---" * 14 + "|")
    for level in range(1, TOP + 1):
        stays = [stay for matches in careers if (stay := [match for match in matches if match["level"] == level])]
        if not (matches := sum(stays, [])):
            continue

        def average(figure):
            return mean(map(figure, matches))

        scores = (f'{average(lambda m: m[side]["runs"]):.0f}/{average(lambda m: m[side]["wickets"]):.1f}'
                  for side in ("for", "against"))
        print(f"| {TOP + 1 - level}", f'{mean(len({match["season"] for match in stay}) for stay in stays):.1f}',
              len(matches), f"{win_rate(matches):.0%}", f"{average(is_close):.0%}", *scores,
              f'{run_rate(matches, "for"):.1f} v {run_rate(matches, "against"):.1f}',
              f'{average(lambda m: best(m, "bat", 4)):.1f}', f'{average(lambda m: best(m, "bowl", 5)):.1f}',
              f'{average(lambda m: sum(player["star"] for player in m["eleven"])):.1f}',
              f'{average(lambda m: m["dollars"]) / 1000:,.0f}k', f'{average(lambda m: m["tokens"]):.0f}',
              f'{average(lambda m: m["seconds"]) / 60:.1f} |', sep=" | ")


def print_goals(careers):
    seasons = collections.defaultdict(list)
    for matches in careers:
        for goal in matches[-1]["goals"]:
            states = [match.get("goals", {}).get(goal) for match in matches]
            # Collecting the last race starts the list afresh.
            seasons[goal] += [match["season"] for match, before, now in zip(matches[1:], states, states[1:])
                              if now == "collected" or now == "not_started" and before not in (None, now)][:1]
    print("\nGoals, with the careers that collected each and their median season:")
    print(", ".join(f"{goal} {len(done)} ({statistics.median(done):.0f})"
                    for goal, done in sorted(seasons.items(), key=lambda item: mean(item[1])) if done))
    print("Never:", ", ".join(goal for goal, done in seasons.items() if not done) or "none")
    feats = sum((collections.Counter(matches[-1]["feats"]) for matches in careers), collections.Counter())
    print("The bookmaker's feats in a career, set or not:",
          ", ".join(f"{goal} {count / len(careers):.1f}" for goal, count in feats.most_common()))


def empty_handed_seasons(matches):
    """The seasons after the first that brought neither a star nor new staff."""
    last = {match["season"]: match for match in matches}
    return [season for season, match in last.items() if season > 1 and match["staff"] == last[season - 1]["staff"]
            and not any(player["star"] for player in match["eleven"])]


def first_season(matches, condition):
    return next((match["season"] for match in matches if condition(match)), None)


def verdicts(good, clumsy, unimproved, short):
    """Each aim as (whether it is met, what was measured). A short run has wider bounds, for its few matches."""
    played = sum(good, [])
    low = win_rate(match for match in played if match["level"] in LOWEST_FIVE)
    yield abs(low - 0.8) <= (0.2 if short else 0.08), f"timing error 2 wins {low:.0%} in the lowest five divisions"
    top = sum(unimproved, [])
    yield win_rate(top) < 0.5, f"a squad never improved wins {win_rate(top):.0%} of {len(top)} matches at the top"
    empty = sum(len(empty_handed_seasons(matches)) for matches in good + clumsy)
    yield empty == 0, f"{empty} seasons brought neither a star nor staff"
    breaks = sum(match["breaks"] for match in played)
    yield breaks <= len(played) / 40, f"energy ran out {breaks} times in {len(played)} matches"
    if short:
        return
    # The first seasons are gentle on purpose, so this is asked of whole careers only.
    close = mean(map(is_close, played))
    yield close >= 0.2, f"{close:.0%} of matches were close"
    titles = [first_season(matches, is_title) for matches in good]
    yield titles.count(None) <= len(titles) / 3, f"timing error 2 wins the top division in season {titles}"
    escapes = [first_season(matches, lambda match: match["level"] > LOWEST_FIVE[-1]) for matches in clumsy]
    yield escapes.count(None) <= len(escapes) / 3, f"timing error 4 leaves the lowest five in season {escapes}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default=Path(__file__).parents[1] / "build/playtest", help="the program")
    parser.add_argument("--careers", type=int, default=6, help="of each kind of player (default 6)")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=3, help="games that run at once (default 3)")
    parser.add_argument("--play-on", type=int, metavar="SEASONS", help="go on after the title, for the last goals")
    parser.add_argument("--short", action="store_true", help="only the first five seasons of one good player")
    options = parser.parse_args()
    seeds = range(options.first_seed, options.first_seed + (1 if options.short else options.careers))
    seasons = 5 if options.short else options.play_on or MOST_SEASONS

    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        runs = (pool.map(lambda seed: career(options.playtest, seed, 2, seasons, not options.play_on), seeds),
                pool.map(lambda seed: career(options.playtest, seed, 4, CLUMSY_SEASONS, True), [] if options.short else seeds),
                pool.map(lambda seed: unimproved_season(options.playtest, seed), seeds))
        good, clumsy, unimproved = map(list, runs)
    print_divisions("Timing error 2, spending", good)
    print_divisions(f"Timing error 4, spending, for {CLUMSY_SEASONS} seasons", clumsy)
    print_divisions("Timing error 2, a squad never improved", unimproved)
    print_goals(good)
    print()
    results = list(verdicts(good, clumsy, unimproved, options.short))
    for met, figure in results:
        print("ok    " if met else "MISSED", figure)
    return not all(met for met, _ in results)


if __name__ == "__main__":
    sys.exit(main())
