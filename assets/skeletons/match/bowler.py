"""The bowler's five actions. Each lets the ball go at the same point and ends at the same spot on the pitch."""

from collections import namedtuple

from art.figure.pose import between, foot, local, motion, standing, striding, tipped
from art.figure.vector import V
from art.match.camera import BOWLER_REST, CATCHES, FAR_END_SIZE, FRAME_RATE, RELEASE
from data.match.deliveries import DELIVERIES
from skeletons.match import cast

US = cast.FACING_US
# The game starts the ball's flight on the frame after it hears of the throw.
THROW_NOTICE = 1 / 40

# run: metres, seconds, effort (0 a walk, 1 a sprint) and how far to the side it starts. tempo: seconds from the
# bound to the release. side_on: degrees that he turns in the bound. gather: both hands there, as (right, up, forward).
# tilt: how far he falls away, which lowers the arm. bend and pivot: how far he folds and turns in following through.
Action = namedtuple("Action", "run tempo leap side_on gather tilt bend pivot")
ACTIONS = {
    "Fast": Action((15, 1.55, 1.0, 0.2), 0.42, 0.36, 75, ((-0.1, 2.3, 0.25), (0.25, 1.85, 0.2)), 0.22, 1.15, 60),
    "Medium": Action((8, 1.35, 0.6, 0.25), 0.44, 0.14, 25, ((-0.4, 1.9, 0.3), (0.2, 1.35, 0.35)), 0.1, 0.6, 30),
    "Slow": Action((4.5, 1.3, 0.3, -0.1), 0.6, 0.08, 45, ((-0.72, 1.65, 0.1), (0.72, 1.6, 0)), 0.04, 0.4, 25),
    "FingerSpin": Action((2.8, 1.15, 0.2, 0.15), 0.56, 0.18, 88, ((-0.02, 2.2, 0.15), (0.1, 2.2, 0.1)), 0.12, 0.5, 115),
    "WristSpin": Action((3.2, 1.35, 0.08, 0.4), 0.52, 0.24, 60, ((0.25, 1.3, 0.3), (0.42, 1.25, 0.2)), 0.42, 0.85, 95),
}
STRIDE = 2.6
FOLLOW_THROUGH = 0.8
# Seconds after his slowest ball reaches the bat. He turns to walk back, and stays in sight until any appeal has begun;
# then, with no time to walk the whole way, he fades and appears at his mark.
TURN_DELAY, APPEAL_DELAY = 0.4, 1.15
TURN, VANISH = 0.3, 0.18
WALKING_PACE = 1.9


def _pose(at, hip, turn, lean, hands, feet, **changes):
    return standing(US, at, hip=V(0, hip, 0), hips=US + turn * 0.8, chest=US + turn, look=US + turn * 0.15,
                    lean=tipped(US, *lean), l_hand=local(US, *hands[0]), r_hand=local(US, *hands[1]),
                    l_foot=foot(US, *feet[0], splay=turn * 0.4), r_foot=foot(US, *feet[1], splay=turn * 0.8), **changes)


def _release_hand(action):
    return 0.17 + action.tilt * 0.1, RELEASE.y / FAR_END_SIZE, 0.12


def _crease(action):
    """Where he must be for his hand to be at the point of release."""
    place = RELEASE - local(US, *_release_hand(action)) * FAR_END_SIZE
    return V(place.x, 0, place.z)


def _mark(action):
    metres, _, _, aside = action.run
    return _crease(action) + V(aside, 0, STRIDE + metres)


def _waiting(action, toss=0):
    return standing(US, _mark(action), l_hand=local(US, -0.08, 1.15, 0.28),
                    r_hand=local(US, 0.1 + toss * 0.6, 1.17 + toss, 0.28))


READY = _pose(BOWLER_REST, 0.82, -12, (0.4,), ((-0.3, 0.82, 0.38), (0.26, 0.86, 0.42)), ((-0.3, 0.15), (0.26, -0.15)),
              elbows=(-0.6, -0.6))
WATCHING = standing(US, BOWLER_REST, l_hand=local(US, -0.24, 1.02, 0.05), r_hand=local(US, 0.24, 1.02, 0.05),
                    l_foot=READY.l_foot, r_foot=READY.r_foot, hip=V(0, 0.92, 0), look=US - 25)


def _delivery(action, run_end):
    """Keys in seconds from the release."""
    t, turn, crease, leap, tilt = action.tempo, action.side_on, _crease(action), action.leap, -action.tilt

    def at(share):
        return crease + V(0, 0, STRIDE * share) if share > 0 else crease.towards(BOWLER_REST, -share)

    return motion(
        (-t * 1.3, run_end),
        (-t * 0.9, _pose(at(0.68), 0.95 + leap, turn * 0.7, (-0.1,), action.gather,
                         ((-0.1, -0.25, leap + 0.1), (0.05, 0.25, leap + 0.3)))),
        (-t * 0.52, _pose(at(0.36), 0.9, turn, (-0.28,), ((-0.12, 2.0, 0.2), (0.3, 0.85, -0.1)),
                          ((-0.14, 0.4, 0.4), (0.02, -0.05)))),
        (-t * 0.3, _pose(at(0.2), 0.87, turn * 0.8, (-0.15, tilt * 0.4), ((-0.3, 1.7, 0.5), (0.4, 1.2, -0.65)),
                         ((-0.12, 0.55, 0.1), (0.05, -0.3)))),
        (-t * 0.14, _pose(at(0.09), 0.9, turn * 0.4, (0, tilt * 0.8), ((-0.42, 1.2, 0.35), (0.34, 1.8, -0.45)),
                          ((-0.1, 0.4), (0.1, -0.45, 0.03)))),
        (0, _pose(at(0), 0.97, -8, (0.15, tilt), ((-0.42, 1.0, -0.1), _release_hand(action)),
                  ((-0.08, 0.15), (0.16, -0.55, 0.12)))),
        (0.08, _pose(at(-0.14), 0.93, -action.pivot * 0.45, (action.bend * 0.6, tilt),
                     ((-0.45, 1.15, -0.35), (0.05, 1.55, 0.8)),
                     ((-0.08, -0.1), (0.22, -0.5, 0.36)))),
        (0.2, _pose(at(-0.36), 0.93, -action.pivot, (action.bend, tilt * 0.8), ((-0.4, 1.5, -0.3), (-0.35, 0.75, 0.45)),
                    ((-0.08, -0.4, 0.05), (0.12, 0.3, 0.16)))),
        (0.36, _pose(at(-0.62), 0.93, -action.pivot * 0.6, (action.bend * 0.6,), ((-0.4, 1.1, 0), (-0.1, 0.85, 0.3)),
                     ((-0.14, -0.4, 0.25), (0.08, 0.2)))),
        (0.55, _pose(at(-0.87), 0.92, 0, (0.25,), ((-0.32, 0.95, -0.1), (0.3, 1.1, 0.3)),
                     ((-0.2, 0.25), (0.16, -0.25, 0.22)))),
        (FOLLOW_THROUGH, READY), (1.5, READY._replace(hip=V(0, 0.8, 0))), (2.0, WATCHING))


def _walking_back(watching, time):
    metres = WALKING_PACE * max(0, time - TURN / 2)
    return between(watching, striding(0, BOWLER_REST + V(0, 0, metres), metres / 1.6, 0.1), min(1, time / TURN))


def _returning(pose, waiting, time):
    """`time` seconds after he begins to fade from `pose`, to appear again at his mark."""
    return (pose if time < VANISH
            else waiting)._replace(opacity=min(1, max(0, abs(time - VANISH) / VANISH * 1.3 - 0.3)))


def _add_action(rig, name, action):
    metres, seconds, effort, _ = action.run
    mark, take_off, waiting = _mark(action), _crease(action) + V(0, 0, STRIDE), _waiting(action)
    cycles = round(seconds * (1.3 + effort))

    def running(time):
        share = time / seconds
        stride = striding(US, mark.towards(take_off, share * (0.5 + 0.5 * share)), 0.5 + cycles * share,
                          effort * (0.6 + 0.4 * share))
        return between(waiting._replace(at=stride.at), stride, min(1, time / 0.2))

    release, delivery = seconds + action.tempo * 1.3, _delivery(action, running(seconds))

    slowest = max(ball.frames for ball in DELIVERIES if ball.style.startswith(name) or "Spin" in name)
    turn, linger = (slowest / FRAME_RATE + delay for delay in (TURN_DELAY, APPEAL_DELAY))

    def pose_at(time):
        pose = running(time) if time < seconds else delivery(time - release)
        if time > release + turn:
            pose = _walking_back(pose, time - release - turn)
        return _returning(pose, waiting, time - release - linger) if time > release + linger else pose

    # A whole number of samples up to the release puts one exactly on it.
    rate = round(release * 45) / release
    animation = rig.animate(name, round((release + linger + 2 * VANISH) * rate + 1) / rate, pose_at, blend=0.15,
                            rate=rate)
    animation.show("ball", (0, "ball"), (release, None), (release + linger + VANISH, "ball"))
    animation.event(release - 0.5, "batsmanStance").event(release - THROW_NOTICE, "ballThrow")
    for fielder, early in (("longOn", 0.8), ("midOff", 0.7), ("midOn", 0.6)):
        animation.event(release - early, f"react_crouch_{fielder}Fielder")

    toss = _waiting(action, 0.3 if "Spin" in name else 0.06)
    rig.animate(f"{name}_wait", 1.2, motion((0, waiting), (0.2, waiting), (0.45, toss), (0.7, waiting),
                                            (0.95, toss), (1.2, waiting)), blend=0)


def _add_reactions(rig):
    hands = (CATCHES["bowler"][0] - BOWLER_REST) * (1 / FAR_END_SIZE)
    under = READY._replace(hip=V(0, 0.94, 0), lean=(0, 0.05), l_hand=hands + V(0.07, -0.04, 0),
                           r_hand=hands - V(0.07, 0.04, 0))
    shuffle = between(READY, under, 0.5)._replace(l_foot=foot(US, -0.3, 0, 0.15))
    rig.animate("Catch_legside_slog_out", 1.6, motion((0, READY), (0.3, shuffle), (0.6, under), (1.6, under)),
                blend=0.25).show("ball", (0, None))

    def roaring(hip, lift):
        return _pose(BOWLER_REST, hip, 0, (-0.12,), ((-0.55, hip + 0.98, 0), (0.5, hip + 1.02, 0)),
                     ((-0.3, 0, lift), (0.3, 0, lift)))

    cheer = motion((0, under), (0.12, roaring(0.78, 0)), (0.36, roaring(1.3, 0.42)), (0.6, roaring(0.8, 0)),
                   (0.84, roaring(1.2, 0.3)), (1.08, roaring(0.86, 0)), (1.5, roaring(0.93, 0)),
                   (1.7, roaring(0.93, 0)._replace(opacity=0)))
    rig.animate("Out_Appeal", 1.7, cheer, blend=0.2).show("ball", (0, None))


def _write():
    rig = cast.bowler(_waiting(ACTIONS["Medium"]))
    rig.assemble()
    for name, action in ACTIONS.items():
        _add_action(rig, name, action)
    _add_reactions(rig)
    rig.skeleton.skin("Bowler_Male")
    rig.skeleton.write()


_write()
