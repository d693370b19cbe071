"""Every delivery, from one model of pace, length, line, swing and turn. The tables that judge a tap and the flight
that the player sees both come from here, so they cannot disagree."""

import math
from dataclasses import dataclass

from art.figure.vector import V
from art.match.camera import CAMERA, FRAME_RATE, MIRROR_LINE, RELEASE, STUMPS_HEIGHT, STUMPS_Z
from assetkit import json_file
from data.match import strokes

GRAVITY = 9.8 / FRAME_RATE**2
SPEED_KEPT_AT_BOUNCE = 0.8
STUMPS_HALF_WIDTH = 0.15
# The stumps' animations wait this long before they fly, which lets a ball that is played on reach them.
STUMPS_LEAD_FRAMES = 2
# The player must be able to tell the side in good time. So a ball never pitches nearer the middle than these lines, and
# in the air it bows out towards its own side by about this many metres.
INNERMOST_PITCH = {"left": -0.16, "right": 0.4}
BOW = {"left": -0.3, "right": 0.5}
HARMLESS, BOWLED, LBW, BODY, HEAD = "harmless", "bowled", "lbw", "body", "head"


@dataclass
class Delivery:
    zone: str
    frames: int  # from the hand to the bat
    length: float  # metres from the crease to where it pitches
    swing: float = 0  # metres it curves in the air, positive towards the off side
    turn: float = 0  # metres it deviates for each metre after pitching
    unplayed: str = HARMLESS
    code: int = 0
    style: str = ""

    def __post_init__(self):
        self.contact, self.side = strokes.ZONES[self.zone][:2]
        contact = self.contact
        before, after = RELEASE.z - self.length, (self.length - contact.z) / SPEED_KEPT_AT_BOUNCE
        self.bounce = round(self.frames * before / (before + after))
        self._speed = (self.length - contact.z) / (self.frames - self.bounce)
        self.at_stumps = self.frames + (contact.z - STUMPS_Z) / self._speed
        limit = (contact.x - INNERMOST_PITCH[self.side]) / (self.length - contact.z)
        self._drift = max(self.turn, limit) if self.side == "left" else min(self.turn, limit)
        self._fall = GRAVITY
        if self.unplayed == BOWLED:
            self._drift = (math.copysign(0.1, contact.x) - contact.x) / (contact.z - STUMPS_Z)
            rise, reach = self.frames - self.bounce, self.at_stumps - self.bounce
            self._fall = 2 * (contact.y / rise - 0.55 / reach) / (reach - rise)
        elif self.unplayed == HARMLESS:
            passing = self._after_pitching(self.at_stumps)
            assert abs(passing.x) > STUMPS_HALF_WIDTH + 0.06 or passing.y > STUMPS_HEIGHT + 0.1, f"{self} hits"

    def _after_pitching(self, frame):
        rise, since = self.frames - self.bounce, frame - self.bounce
        past_bat = (frame - self.frames) * self._speed
        height = (self.contact.y / rise + self._fall * (rise - since) / 2) * since
        return V(self.contact.x + self._drift * past_bat, abs(height), self.contact.z - past_bat)

    def position(self, frame):
        """Where the ball is, if nothing gets in its way."""
        if frame >= self.bounce:
            return self._after_pitching(frame)
        share, pitch = frame / self.bounce, self._after_pitching(self.bounce)
        line, arc = 1 - (1 - share) ** 1.5, 4 * share * (1 - share)
        curve = BOW[self.side] * (1 - share / 2) - self.swing * share
        return V(RELEASE.x + (pitch.x - RELEASE.x) * line + arc * curve,
                 RELEASE.y * (1 - share) + arc * GRAVITY * self.bounce**2 / 8,
                 RELEASE.z + (pitch.z - RELEASE.z) * share)


def _spinner(turn, straight_on):
    """A stock ball that turns by `turn`, at several flights and lengths, and the variations round it."""
    into_pads = turn < 0
    return [
        Delivery("off full", 40, 3.4, turn=abs(turn) * 0.15 if into_pads else turn),
        Delivery("off full", 44, 2.8, swing=-turn, turn=0.02 if into_pads else turn),
        Delivery("off full", 35, 3.8, turn=straight_on),
        Delivery("off short", 37, 5.6, turn=turn * 0.6),
        Delivery("off short", 41, 5.0, turn=turn * 0.8),
        Delivery("leg full", 42, 3.0, swing=-turn, turn=turn if into_pads else -0.04),
        Delivery("leg full", 37, 3.6, turn=turn * 0.7 if into_pads else -0.08),
        Delivery("leg short", 36, 5.8, turn=turn * 0.5),
        Delivery("leg short", 40, 5.2, turn=turn * 0.7),
        Delivery("off full" if into_pads else "leg full", 43, 3.2, swing=-turn, unplayed=BOWLED),
        Delivery("off full" if into_pads else "leg full", 38, 3.5, unplayed=BOWLED),
        Delivery("leg full" if into_pads else "off full", 39, 3.0, unplayed=BOWLED),  # the one that goes the other way
        Delivery("leg full", 34, 3.9, unplayed=LBW),
    ]


def _seamer(quickest, swing):
    """`quickest` is the frames of his fastest ball; the slower balls are what break a batsman's rhythm."""
    f = quickest
    return [
        Delivery("off full", f + 1, 3.6, swing, 0.02),
        Delivery("off full", f + 3, 4.6, swing * 0.6, 0.04),
        Delivery("off full", f + 7, 3.2, -swing * 0.5),
        Delivery("off short", f, 7.5, swing * 0.4, 0.02),
        Delivery("off short", f + 4, 6.6, swing, 0.03),
        Delivery("leg full", f + 2, 3.8, -swing, -0.02),
        Delivery("leg full", f + 6, 3.0, -swing * 0.6, -0.03),
        Delivery("leg short", f + 1, 7.8, -swing * 0.4),
        Delivery("leg short", f + 5, 7.0, -swing * 0.7),
        Delivery("off full", f, 2.6, -swing, unplayed=BOWLED),
        Delivery("leg full", f + 4, 2.8, swing * 0.5, unplayed=BOWLED),
        Delivery("leg full", f + 2, 4.0, -swing, unplayed=LBW),
        Delivery("leg short", f + 3, 7.4, unplayed=BODY),
    ]


def _bouncers(quickest):
    return [Delivery("bouncer", quickest + 1, 9.5), Delivery("bouncer", quickest + 6, 8.8),
            Delivery("bouncer", quickest, 9.2, unplayed=HEAD)]


def _check_line(delivery):
    """From a third of the way on, a ball is seen in its own side's lane, and the lanes do not meet."""
    for frame in range(delivery.frames // 3, delivery.frames - strokes.CONTACT_FRAME):
        aside = CAMERA.project(delivery.position(frame))[0] - MIRROR_LINE
        assert aside < -50 if delivery.side == "left" else aside > -32, f"{delivery} is hard to read at frame {frame}"


# Ways to bowl a ball of the same kind: frames quicker, metres further up, and how much more it swings and turns. Each
# ball gets the first two that fly well and look unlike everything else that its bowler bowls.
VARIATIONS = [(1, 0.3, 1.35), (-1, -0.25, 0.65), (2, -0.2, 1.2), (-2, 0.35, 0.8), (0, 0.5, 1.5), (0, -0.4, 0.5),
              (1, -0.5, 1), (-1, 0.5, 1)]
# Two deliveries that a bowler bowls at one pace part by at least this many points somewhere in the air.
DISTINCT_POINTS = 10


def _seen_path(delivery):
    return [CAMERA.project(delivery.position(frame)) for frame in range(delivery.frames + 1)]


def _alike(one, other):
    if one.frames != other.frames:
        return False
    return max(math.dist(a, b) for a, b in zip(_seen_path(one), _seen_path(other))) < DISTINCT_POINTS


def _flies_well(delivery):
    try:
        _check_line(delivery)
    except AssertionError:
        return False
    return True


def _variations(ball, quickest, slowest, bowled):
    """Two balls of the same kind as `ball`, bowled differently, that fly well and look unlike `bowled`."""
    found = []
    for quicker, further, moving in VARIATIONS:
        frames = min(slowest, max(quickest, ball.frames - quicker))
        try:
            candidate = Delivery(ball.zone, frames, ball.length - further, ball.swing * moving, ball.turn * moving,
                                 ball.unplayed)
        except AssertionError:  # it would hit the stumps that it is meant to miss
            continue
        if _flies_well(candidate) and not any(_alike(candidate, other) for other in bowled + found):
            found.append(candidate)
            if len(found) == 2:
                return found
    raise AssertionError(f"{ball} has too few variations")


def _with_variations(stock):
    """The stock balls, then each bowled two more ways, so that a batsman reads each ball rather than remembering it.
    Their pace stays within the stock's, which the bowler's actions are timed to. The stock keeps the first codes."""
    for i, one in enumerate(stock):
        assert not any(_alike(one, other) for other in stock[i + 1:]), f"{one} has a twin"
    quickest, slowest = min(ball.frames for ball in stock), max(ball.frames for ball in stock)
    pairs, bowled = [], list(stock)
    for ball in stock:
        pairs.append(_variations(ball, quickest, slowest, bowled))
        bowled += pairs[-1]
    return stock + [first for first, _ in pairs] + [second for _, second in pairs]


# Style: display name, first code, deliveries. The thousand of a code is its pace band.
STYLES = {
    "Fast_T20": ("FAST", 3101, _with_variations(_seamer(23, 0.06) + _bouncers(23))),
    "FastSwing_T20": ("FAST SWING", 3201, _with_variations(_seamer(25, 0.36) + _bouncers(25)[:2])),
    "Medium_T20": ("MEDIUM", 2101, _with_variations(_seamer(28, 0.18) + _bouncers(28)[:1])),
    "Slow_T20": ("SLOW", 1101, _with_variations(_seamer(33, 0.1))),
    "FingerSpin_T20": ("FINGER SPIN", 1301, _with_variations(_spinner(-0.12, 0.03))),
    "WristSpin_T20": ("WRIST SPIN", 1401, _with_variations(_spinner(0.16, 0.0))),
}
# From the other arm a spinner turns the ball the other way.
OPPOSITE_HAND = {"FingerSpin_T20": "WristSpin_T20", "WristSpin_T20": "FingerSpin_T20"}

TUTORIAL = [Delivery("leg full", 36, 3.8, turn=-0.03, code=1222, style="Slow_T20"),
            Delivery("off full", 36, 3.8, turn=0.03, code=1232, style="Slow_T20")]

for _style, (_, _first_code, _deliveries) in STYLES.items():
    for _code, _delivery in enumerate(_deliveries, _first_code):
        _delivery.code, _delivery.style = _code, _style
DELIVERIES = [delivery for _, _, some in STYLES.values() for delivery in some] + TUTORIAL


def pace_of(delivery):
    return {1: "slow", 2: "medium", 3: "fast"}[delivery.code // 1000]


def _matrix_entry(delivery):
    zone, unplayed = strokes.ZONES[delivery.zone], delivery.unplayed
    sweet_spot = delivery.frames - strokes.CONTACT_FRAME
    # The tutorial names the button to press whichever way round the striker stands.
    left, right = ("hit" if side == zone.side or delivery in TUTORIAL else "miss" for side in ("left", "right"))

    def playable(names):
        return [name for name in names if "Spin" in delivery.style or name not in strokes.ONLY_AGAINST_SPIN]

    movement = "swing" if abs(delivery.swing) > 0.15 else "turn" if abs(delivery.turn) > 0.05 else "straight"
    return {
        "BALL_CODE": delivery.code, "STYLE": delivery.style, "PACE": pace_of(delivery), "MOVEMENT": movement,
        "LENGTH": "full" if delivery.length < 4 else "good" if delivery.length < 6 else "short",
        "LINE": "off" if zone.side == "right" else "leg",
        "LEFT_BUTTON": [left], "RIGHT_BUTTON": [strokes.HEAD_BLOW if unplayed == HEAD else right],
        "NO_BUTTON": [strokes.BLOWS[delivery.zone] if unplayed in (LBW, BODY) else "miss"],
        "WRONG_BUTTON": ["lbw" if unplayed == LBW else "not_out"],
        "INCORRECT_BUTTON": [zone.wrong], "DEFENSIVE": [zone.wrong], "FLAIR": zone.stylish,
        "BAD_TIMING": [zone.mistimed], "TAIL_ENDER": [zone.mistimed],
        "GROUND": playable(zone.ground), "LOFTED": playable(zone.lofted), "LOFTED_STYLISH": zone.stylish,
        "BALL_BOUNCE": delivery.bounce, "BALL_WINDOW": sweet_spot - 5, "BALL_SIX": sweet_spot,
        "BALL_TO_BAT": delivery.frames,
        "BALL_TO_STUMPS": max(delivery.frames + 1, round(delivery.at_stumps) - STUMPS_LEAD_FRAMES),
        "BALL_HIT_STUMPS": "TRUE" if unplayed == BOWLED else "FALSE",
    }


def _bowl_codes(allowed):
    return [{"id": style, "name": name, "codes": [delivery.code for delivery in some if allowed(delivery)]}
            for style, (name, _, some) in STYLES.items()]


for _delivery in DELIVERIES:
    _check_line(_delivery)
for _matrix in ("HittingMatrix", "HittingMatrixLeft", "HittingMatrixRight"):
    json_file(f"{_matrix}.json", [_matrix_entry(delivery) for delivery in DELIVERIES])
json_file("bowlcodes.json", _bowl_codes(lambda delivery: True))
json_file("bowlcodes_zero.json", _bowl_codes(lambda delivery: delivery.unplayed == HARMLESS))
json_file("bowlingHands.json", OPPOSITE_HAND)
json_file("StylishShotsSkillsData.json", strokes.STYLISH_SKILLS)
