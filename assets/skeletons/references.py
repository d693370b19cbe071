"""Checks that every animation, event, flight and sound that the game picks from a table is in the right file."""

from assetkit import check

_ACTIONS = ("Fast", "Medium", "Slow", "FingerSpin", "WristSpin")
_CROUCHES = [f"react_crouch_{place}Fielder" for place in ("longOn", "midOff", "midOn")]
# What the game's code plays, by skeleton, with the events of which each must hold exactly one.
_PLAYED = {
    "batsman": dict.fromkeys("stance stance_idle stance_brace stance_taking_guard flair_step_left flair_step_right "
                             "walk_on celebration celebration_alt celebration_fifty celebration_fifty_alt".split(), ())
    | {"out_walk_off": ["walk_off_completed"]},
    "bowler": dict.fromkeys(_ACTIONS, ["batsmanStance", "ballThrow", *_CROUCHES])
    | dict.fromkeys(["Out_Appeal", "Catch_legside_slog_out", *(f"{action}_wait" for action in _ACTIONS)], ()),
    "fielder": dict.fromkeys(["idle", "Crouch", "Out_Appeal"], ()),
    "umpire": dict.fromkeys(["four", "six", "out"], ()),
    "stumps": dict.fromkeys(["slow", "medium", "fast"], ()),
    "stadium": dict.fromkeys(["small_celebration", "large_celebration"], ()),
    "Background": {"background_loop": ()},
    "ani_skyfireworksSpine": {"sky_fireworks": ()},
    "duck": {"animation": ()},
    "shotScore_ani": dict.fromkeys((f"HUD_{name}" for name in (
        "score_1 score_2 score_3 score_4 score_6 Perfect_Over Hit Miss Hat_Trick Game_Over Out_Bowled Out_LBW "
        "Out_Caught Out_Hit_Wicket Out_minus_5").split()), ["update_hud", "ani_completed"]),
    "coin": dict.fromkeys(["heads_win", "heads_lose", "tails_win", "tails_lose"], ()),
    "ani_avatarSpine": {"idle": ()}
    | dict.fromkeys("annoyed disappointed not_pleased sad ecstatic pleased relieved win_division1 tied".split(),
                    ["animation_end"])
    | dict.fromkeys(["look_up", "look_down", "upgraded", "no_currency"], ["animation_start", "animation_end"]),
    **dict.fromkeys(["ShellBackground", "negotiation_bar"], {"animation": ()}),
    "daily_bonus": {"daily_bonus": ()},
}
_RESULT_FILES = {"one": "ones", "two": "twos", "three": "threes", "four": "fours", "six": "FLAMING_sixes",
                 "out": "outs"}
_RESULTS = {"GROUND": ("one", "two", "three"), "LOFTED": ("four", "six"), "LOFTED_STYLISH": ("four", "six"),
            "BAD_TIMING": ("out",), "TAIL_ENDER": tuple(_RESULT_FILES), "INCORRECT_BUTTON": ()}


@check
def skeletons(resources):
    strokes = {stroke for delivery in resources.json("HittingMatrix.json") for key in _RESULTS
               for stroke in delivery[key]}
    for skeleton, played in [*_PLAYED.items(), ("batsman", dict.fromkeys(sorted(strokes), ["shot_completed"]))]:
        animations = resources.json(f"{skeleton}.json")["animations"]
        for name, wanted in played.items():
            if name not in animations:
                yield f'{skeleton}.json: no animation "{name}"'
                continue
            events = [event for _, event in animations[name]["events"]]
            yield from (f'{skeleton}.json: {name} needs one "{event}"' for event in wanted if events.count(event) != 1)


def _needs_of(delivery):
    """(file, animation or sequence) pairs."""
    pace = ("slow", "medium", "fast")[delivery["BALL_CODE"] // 1000 - 1]
    for colour in ("white", "red"):
        yield f"engine_ball_flights_BOWLING_{pace}_{colour}.gaf", str(delivery["BALL_CODE"])
    for key, results in _RESULTS.items():
        for stroke in delivery[key]:
            yield from ((f"engine_ball_flights_SHOT_RESULTS_{_RESULT_FILES[r]}_white.gaf", f"{stroke}_{r}")
                        for r in results)
    for blow in set(delivery["NO_BUTTON"]) - {"miss"}:
        yield "engine_ball_flights_SHOT_RESULTS_blows_white.gaf", blow
    yield from (("batsman.json", blow)
                for blow in {*delivery["NO_BUTTON"], *delivery["RIGHT_BUTTON"]} - {"hit", "miss"})


@check
def deliveries(resources):
    needed = {need for delivery in resources.json("HittingMatrix.json") for need in _needs_of(delivery)}
    for file in sorted({file for file, _ in needed}):
        content = resources.json(file)
        present = content.get("animations") or {sequence["name"] for sequence in content["sequences"]}
        yield from (f'{file}: no "{name}"' for place, name in sorted(needed) if place == file and name not in present)
    sounds = {sound for shot in resources.json("shotSounds.json")["shot_results"] for sound in shot["sounds"].values()}
    yield from (f'shotSounds.json: no sound "{sound}"'
                for sound in sorted(sounds) if not resources.has("match sound", sound))
