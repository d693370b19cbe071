"""Where the bat meets the ball, which strokes are played there and where they send it.

A stroke has one flight for each result whatever the delivery was, so every delivery arrives at one of five points.
"""

from collections import namedtuple

from art.figure.vector import V

# The frames from a perfectly timed tap to the bat meeting the ball.
CONTACT_FRAME = 6

# `mistimed` is also the tail-ender's stroke, and `wrong` is played after a tap on the other side.
Zone = namedtuple("Zone", "contact side ground lofted stylish mistimed wrong")
ZONES = {
    "off full": Zone(V(0.48, 0.38, 1.0), "right", ["cover_drive", "straight_drive", "square_drive"],
                     ["lofted_cover_drive", "lofted_straight_drive"], ["inside_out", "reverse_sweep"], "off_drive",
                     "miss_to_leg"),
    "off short": Zone(V(0.76, 0.98, 0.2), "right", ["back_foot_punch", "cut", "late_cut"], ["slash", "upper_cut"],
                      ["ramp"], "cut", "miss_to_leg"),
    "leg full": Zone(V(-0.27, 0.38, 1.0), "left", ["flick", "on_drive", "sweep"],
                     ["lofted_on_drive", "legside_slog", "slog_sweep"], ["helicopter", "scoop"], "legside_slog",
                     "miss_to_off"),
    "leg short": Zone(V(-0.26, 1.05, 0.75), "left", ["pull", "tuck"], ["pull", "pick_up"], ["one_legged_pull"], "pull",
                      "miss_to_off"),
    "bouncer": Zone(V(-0.30, 1.56, 0.6), "left", ["hook"], ["hook"], ["smash"], "awkward_hook", "miss_to_off"),
}

ONLY_AGAINST_SPIN = {"sweep", "slog_sweep"}

STYLISH_SKILLS = {"one_legged_pull": 3, "inside_out": 4, "helicopter": 5, "ramp": 6, "reverse_sweep": 7, "scoop": 8,
                  "smash": 9}

# Degrees from straight, positive to the off side. The view is narrow, so they are straighter than in life.
DIRECTIONS = {
    "cover_drive": 9.5, "straight_drive": 3, "square_drive": 21, "lofted_cover_drive": 8, "lofted_straight_drive": -3,
    "inside_out": 10, "reverse_sweep": 24, "off_drive": 6, "back_foot_punch": 8, "cut": 20, "late_cut": 85,
    "slash": 9, "upper_cut": 11, "ramp": 98, "flick": -16, "on_drive": -9, "sweep": -48, "lofted_on_drive": -10,
    "legside_slog": -15, "slog_sweep": -16, "helicopter": -13, "scoop": -100, "pull": -16, "tuck": -30,
    "pick_up": -15, "one_legged_pull": -16.5, "hook": -16.5, "smash": -7, "awkward_hook": -22,
}

# How a mistimed stroke ends: in someone's hands, or on the stumps.
DISMISSALS = {"legside_slog": "bowler", "cut": "mid off", "pull": "mid on", "off_drive": "stumps",
              "awkward_hook": "stumps"}

# An unplayed ball that strikes the batsman, by zone; the name of his reaction and of the ball's rebound.
BLOWS = {"leg full": "lbw", "leg short": "body_blow"}
HEAD_BLOW = "body_blow_head"


def zone_of(stroke):
    return next(zone for zone in ZONES.values() if stroke in (*zone.ground, *zone.lofted, *zone.stylish, zone.mistimed))


def results_of(stroke):
    zone, results = zone_of(stroke), []
    if stroke in (*zone.ground, zone.mistimed):
        results += ["one", "two", "three"]
    if stroke in (*zone.lofted, *zone.stylish, zone.mistimed):
        results += ["four", "six"]
    return results + ["out"] * (stroke == zone.mistimed)
