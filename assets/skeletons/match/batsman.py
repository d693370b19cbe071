"""The striker. Each stroke is built round the point at which its deliveries arrive, so the bat meets the ball."""

import math
from collections import namedtuple

from art.figure.pose import SWEET_SPOT, between, foot, local, motion, neck_of, standing, striding, tipped
from art.figure.vector import UP, V, heading
from art.match.camera import CAMERA, FRAME_RATE
from data.match import strokes
from skeletons.match import cast

GUARD = V(-0.8, 0, 0)
FLAIR_STEPS = {"left": -78, "right": 179}

STANCE = standing(90)._replace(
    hip=V(-0.84, 0.86, 0), hips=75, lean=(0.42, 0.05), chest=62, look=48, l_foot=(-0.92, 0, 0.28, 60, 0),
    r_foot=(-0.68, 0, -0.2, 90, 0), l_hand=V(-0.7, 0.9, 0.3), r_hand=V(-0.55, 0.9, -0.2), grip=V(-0.47, 0.84, 0.04),
    bat=V(0.2, -0.95, -0.22), face=V(0.2, 0, 1), l_holds=1, r_holds=1, elbows=(0.35, 0))
_LIFTING = STANCE._replace(grip=V(-0.44, 0.94, -0.08), bat=V(0.55, -0.1, -0.8), face=V(0.5, -0.8, 0.3))
BACKLIFT = STANCE._replace(hip=V(-0.82, 0.87, -0.03), lean=(0.3, 0.08), chest=72, grip=V(-0.43, 1.08, -0.16),
                           bat=V(0.22, 0.8, -0.52), face=V(0.5, -0.5, -0.6))


def _body(hip, hips, lean, chest, l_foot, r_foot, elbow=0.3):
    return STANCE._replace(hip=V(*hip), hips=hips, lean=lean, chest=chest, l_foot=l_foot, r_foot=r_foot, look=55,
                           elbows=(elbow, 0))


FORWARD = _body((-0.32, 0.77, 0.48), 65, (0.45, 0.35), 55, (-0.04, 0, 0.92, 45, 0), (-0.66, 0, -0.08, 85, 35), 0.9)
DANCING = _body((-0.42, 0.86, 0.66), 70, (0.35, 0.1), 65, (-0.3, 0, 1.05, 50, 0), (-0.75, 0, 0.3, 85, 40), 0.9)
REACHING = FORWARD._replace(hip=V(-0.5, 0.62, 0.38), lean=(0.45, 0.4), r_foot=(-0.72, 0, -0.2, 80, 55), elbows=(0.3, 0))
OPEN = _body((-0.78, 0.8, 0.36), 45, (0.3, 0.32), 38, (-0.85, 0, 0.82, 15, 0), (-0.66, 0, -0.18, 70, 30), 0.8)
CLEARED = _body((-0.95, 0.76, 0.22), 30, (0.3, 0.25), 35, (-1.3, 0, 0.62, -5, 0), (-0.68, 0, -0.2, 65, 25))
KNEELING = _body((-0.9, 0.52, 0.28), 35, (0.15, 0.45), 35, (-1.0, 0, 0.85, 15, 0), (-0.68, 0, -0.32, 40, 70))
KNEELING_ACROSS = _body((-0.34, 0.52, 0.2), 30, (0.3, 0.35), 20, (-0.42, 0, 0.78, 25, 0), (-0.5, 0, -0.3, 40, 70))
ACROSS = _body((-0.36, 0.84, -0.08), 90, (0.45, 0.02), 85, (-0.72, 0, 0.24, 65, 30), (-0.12, 0, -0.16, 95, 0))
TALL = ACROSS._replace(hip=V(-0.32, 0.96, -0.1), lean=(0.3, 0.1), chest=70, r_foot=(-0.2, 0, -0.16, 95, 25),
                       elbows=(1, 0))
ARCHED = ACROSS._replace(hip=V(-0.25, 0.8, -0.08), lean=(0.1, -0.3), chest=75)
BACK = _body((-0.95, 0.87, -0.18), 35, (0.15, 0.15), 35, (-1.22, 0, 0.14, 5, 0), (-0.72, 0, -0.34, 65, 10))
UPRIGHT = _body((-0.78, 0.96, 0.02), 50, (0.15, 0.2), 45, (-0.95, 0, 0.3, 30, 20), (-0.68, 0, -0.25, 75, 20), 1)
ONE_LEG = BACK._replace(hip=V(-0.88, 0.94, -0.2), lean=(0.1, -0.05), l_foot=(-1.2, 0.5, 0.1, -35, 30))
SWAYING = BACK._replace(hip=V(-0.92, 0.93, -0.18), lean=(-0.05, -0.08))
CRAMPED = BACK._replace(hip=V(-0.85, 0.82, -0.1), lean=(-0.35, -0.1), look=-20, nod=(-0.3, 0))
LEAPING = BACK._replace(hip=V(-0.85, 1.12, 0), l_foot=(-1.1, 0.2, 0.25, 20, 40), r_foot=(-0.7, 0.3, -0.3, 60, 50))

# How a stroke ends: the degrees that the bat travels after contact, where the chest and the hands end up pointing,
# and how high the hands are above the neck.
Finish = namedtuple("Finish", "sweep chest hands lift")
# `along` runs from the hands to the toe at contact, when the bat is moving in the direction `through`.
Stroke = namedtuple("Stroke", "body along through finish")
STROKES = {
    "cover_drive": Stroke(FORWARD, (0.36, -0.92, 0.1), (0.6, 0, 0.8), Finish(135, 35, 50, 0.18)),
    "straight_drive": Stroke(FORWARD, (0.2, -0.97, 0.12), (0.25, 0, 1), Finish(85, 40, 45, 0.2)),
    "square_drive": Stroke(REACHING, (0.72, -0.58, 0.3), (0.2, 0.35, 1), Finish(190, 5, -10, 0.2)),
    "off_drive": Stroke(FORWARD._replace(hip=V(-0.48, 0.84, 0.4), l_foot=(-0.42, 0, 0.75, 45, 0)), (0.5, -0.8, 0.3),
                        (0.3, 0, 1), Finish(175, 15, 20, 0.28)),
    "lofted_cover_drive": Stroke(FORWARD, (0.38, -0.86, 0.3), (0.5, 0.2, 0.8), Finish(215, 10, 10, 0.42)),
    "lofted_straight_drive": Stroke(DANCING, (0.35, -0.9, 0.2), (0.05, 0.2, 1), Finish(170, 15, 25, 0.5)),
    "inside_out": Stroke(DANCING._replace(hip=V(-0.55, 0.8, 0.7), l_foot=(-0.6, 0, 1.15, 55, 0)), (0.6, -0.78, 0.1),
                         (0.8, 0.4, 0.5), Finish(150, 70, 80, 0.42)),
    "reverse_sweep": Stroke(KNEELING_ACROSS, (0.35, -0.5, 0.8), (1, 0.25, -0.3), Finish(140, 110, 115, 0.1)),
    "back_foot_punch": Stroke(TALL, (0.62, -0.76, 0.15), (0.4, 0, 1), Finish(70, 55, 60, 0.22)),
    "cut": Stroke(ACROSS, (0.95, -0.12, 0.25), (0, -0.25, 1), Finish(175, 15, 0, -0.05)),
    "late_cut": Stroke(ACROSS._replace(lean=(0.6, -0.15), chest=110), (0.97, -0.15, 0.05), (0, -1, -0.3),
                       Finish(50, 120, 105, -0.4)),
    "slash": Stroke(ACROSS._replace(hip=V(-0.42, 0.76, -0.1)), (0.92, -0.25, 0.3), (-0.1, 0.5, 1),
                    Finish(225, -15, -35, 0.28)),
    "upper_cut": Stroke(ARCHED, (0.96, -0.15, 0.15), (0.1, 1, 0.5), Finish(115, 65, 70, 0.48)),
    "ramp": Stroke(ARCHED._replace(hip=V(-0.2, 0.66, -0.15), lean=(-0.1, -0.45), chest=50), (0.85, 0, 0.5),
                   (0.2, 1, -0.3), Finish(85, 85, 95, 0.35)),
    "flick": Stroke(OPEN, (0.25, -0.95, 0.15), (-0.6, 0, 0.8), Finish(165, -30, -55, 0.05)),
    "on_drive": Stroke(OPEN, (0.15, -0.97, 0.15), (-0.2, 0, 1), Finish(125, 15, 15, 0.3)),
    "sweep": Stroke(KNEELING, (0.8, -0.42, 0.4), (-0.45, 0, 1), Finish(150, -50, -70, -0.25)),
    "lofted_on_drive": Stroke(OPEN._replace(lean=(0.3, 0.15)), (0.25, -0.9, 0.32), (-0.25, 0.2, 1),
                              Finish(220, -10, -20, 0.45)),
    "legside_slog": Stroke(CLEARED, (0.6, -0.68, 0.42), (-0.45, 0.35, 0.9), Finish(225, -55, -75, 0.25)),
    "slog_sweep": Stroke(KNEELING._replace(lean=(0.15, 0.25)), (0.76, -0.48, 0.42), (-0.3, 0.55, 0.9),
                         Finish(205, -50, -60, 0.32)),
    "helicopter": Stroke(CLEARED._replace(lean=(0.35, 0.35)), (0.42, -0.85, 0.32), (-0.4, 0.2, 1),
                         Finish(520, -35, -20, 0.55)),
    "scoop": Stroke(KNEELING._replace(lean=(0.3, 0.5)), (0.5, -0.42, 0.75), (-0.1, 1, 0.3), Finish(165, -5, 10, 0.35)),
    "pull": Stroke(BACK, (0.74, -0.08, 0.66), (-0.7, 0, 0.7), Finish(185, -70, -90, -0.05)),
    "tuck": Stroke(UPRIGHT, (0.35, -0.72, 0.6), (-0.8, 0, 0.6), Finish(75, -15, -35, -0.05)),
    "pick_up": Stroke(BACK._replace(hip=V(-0.9, 0.82, 0)), (0.62, -0.4, 0.66), (-0.5, 0.7, 0.6),
                      Finish(195, -40, -50, 0.42)),
    "one_legged_pull": Stroke(ONE_LEG, (0.72, -0.1, 0.68), (-0.7, 0.3, 0.7), Finish(215, -95, -110, 0.2)),
    "hook": Stroke(SWAYING, (0.76, 0.22, 0.6), (-0.65, 0.1, 0.75), Finish(200, -90, -105, 0.12)),
    "smash": Stroke(LEAPING, (0.62, 0.3, 0.72), (-0.45, -0.7, 0.6), Finish(140, -20, -30, -0.4)),
    "awkward_hook": Stroke(CRAMPED, (0.75, 0.45, 0.48), (-0.6, 0, 0.8), Finish(95, -35, -30, 0.2)),
}
# Strokes to the wrong side, each with the empty air through which it passes.
MISSES = {"miss_to_leg": (STROKES["legside_slog"], V(-0.45, 0.4, 0.9)),
          "miss_to_off": (STROKES["off_drive"], V(0.5, 0.45, 0.85))}


def _frames(*keys):
    return motion(*((frame / FRAME_RATE, pose) for frame, pose in keys))


def _stepping(start, end, share):
    """Part of the way between two poses, with a foot that has far to go off the ground."""
    pose = between(start, end, share)
    for name in ("l_foot", "r_foot"):
        (x, lift, z, *rest), travel = getattr(pose, name), math.dist(getattr(start, name)[:3], getattr(end, name)[:3])
        pose = pose._replace(**{name: (x, lift + min(0.09, travel * 0.2), z, *rest)})
    return pose


def _finished(contact, finish):
    """The body at the end of the follow-through: it has turned, come up and, after a leap, come down."""
    turned, drop = finish.chest - contact.chest, max(0, contact.hip[1] - 0.93)
    landed = {name: (x, 0 if drop > 0.1 else lift, z, toes + turned * 0.45,
                     heel + (name == "r_foot") * abs(turned) * 0.2)
              for name in ("l_foot", "r_foot") for x, lift, z, toes, heel in [getattr(contact, name)]}
    pose = contact._replace(hip=V(*contact.hip) + UP * (0.03 - drop), hips=contact.hips + turned * 0.6,
                            chest=finish.chest,
                            lean=(contact.lean[0] * 0.4, contact.lean[1] * 0.5), look=finish.hands * 0.7, nod=(0, 0),
                            elbows=(contact.elbows[0] * 0.6, 0.2), **landed)
    reach = math.sqrt(max(0.03, 0.5**2 - finish.lift**2)) * (0.75 if finish.sweep > 180 else 1)
    return pose._replace(grip=neck_of(pose) + heading(finish.hands) * reach + UP * finish.lift)


def _swing(stroke, point):
    along = V(*stroke.along).unit()
    through = V(*stroke.through).across(along)

    def swung(pose, degrees):
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return pose._replace(bat=along * cos + through * sin, face=through * cos - along * sin)

    def extended(pose):
        """The hands travel round the body, not through it."""
        arms = V(*pose.grip) - neck_of(pose)
        return pose._replace(grip=neck_of(pose) + arms.unit() * max(arms.length(), 0.46))

    contact = stroke.body._replace(grip=point - along * SWEET_SPOT)
    end, sweep, hit = _finished(contact, stroke.finish), stroke.finish.sweep, strokes.CONTACT_FRAME
    keys = [(0, BACKLIFT), (hit - 3, swung(_stepping(BACKLIFT, contact, 0.55), -112)),
            (hit - 1.5, swung(between(BACKLIFT, contact, 0.86), -60)), (hit, swung(contact, 0))]
    follow = 6 + sweep // 40
    for frame in range(1, follow + 1):
        share = 1 - (1 - frame / follow) ** 2.2
        pose = between(contact, end, share)
        keys.append((hit + frame, swung(extended(pose) if share < 0.85 else pose, sweep * share)))
    rest = sweep % 360
    return _frames(*keys, (31, swung(end, rest + 4)), (36, swung(extended(between(end, STANCE, 0.25)), rest * 0.62)),
                   (42, swung(_stepping(end, STANCE, 0.65), rest * 0.22)), (50, STANCE))


def _add_strokes(rig):
    plays = {name: (stroke, strokes.zone_of(name).contact) for name, stroke in STROKES.items()} | MISSES
    assert plays.keys() >= strokes.DIRECTIONS.keys()
    for name, (stroke, point) in plays.items():
        rig.animate(name, 50 / FRAME_RATE, _swing(stroke, point), blend=0, rate=60).event(1.0, "shot_completed")


def _add_stances(rig):
    tapped = STANCE._replace(grip=V(-0.46, 0.9, 0.02), bat=V(0.3, -0.85, -0.42), hip=V(-0.84, 0.875, 0))
    rig.animate("stance", 0.8, motion((0, STANCE), (0.2, tapped), (0.36, STANCE), (0.58, tapped), (0.8, STANCE)),
                blend=0.2)
    breathing = STANCE._replace(hip=V(-0.84, 0.845, 0), lean=(0.45, 0.05))
    rig.animate("stance_idle", 1.4, motion((0, STANCE), (0.5, breathing), (0.9, tapped), (1.1, STANCE), (1.4, STANCE)),
                blend=0.2)

    def bracing(shift):
        lifting, lifted, rest = (pose._replace(at=shift) for pose in (_LIFTING, BACKLIFT, STANCE))
        coiled = lifted._replace(hip=V(-0.82, 0.84, -0.03), grip=V(-0.43, 1.12, -0.2))
        return motion((0, STANCE), (0.22, _stepping(STANCE, lifting, 0.9)), (0.5, lifted), (1.0, coiled),
                      (2.15, lifted),
                      (2.35, lifting), (2.6, rest))

    rig.animate("stance_brace", 2.6, bracing(V()))
    for side, points in FLAIR_STEPS.items():
        rig.animate(f"flair_step_{side}", 2.6, bracing(V(points / CAMERA.scale(GUARD), 0, 0)))
    marking = STANCE._replace(grip=V(-0.3, 0.86, 0.05), bat=V(0.3, -0.95, 0), look=90, nod=(0.3, 0))
    scratch = marking._replace(bat=V(0.3, -0.92, 0.25))
    rig.animate("stance_taking_guard", 1.0,
                motion((0, STANCE), (0.25, marking), (0.4, scratch), (0.55, marking), (1.0, STANCE)))


def _add_blows(rig):
    trapped = _body((-0.55, 0.8, 0.4), 60, (0.3, 0.35), 55, (-0.33, 0, 0.84, 35, 0),
                    (-0.68, 0, -0.15, 85, 30))._replace(
        grip=V(-0.2, 1.15, 0.4), bat=V(0.75, -0.6, -0.2))
    toppling = trapped._replace(lean=(0.7, 0.3), grip=V(0, 0.9, 0.5), bat=V(0.4, -0.9, 0), nod=(0.3, 0))
    rig.animate("lbw", 1.4,
                motion((0, trapped), (0.3, toppling), (0.7, toppling._replace(lean=(0.3, 0.2), look=10, nod=(0, 0))),
                                   (1.05, _stepping(trapped, STANCE, 0.6)), (1.4, STANCE)), blend=0.04)
    struck = _body((-0.52, 0.92, 0.42), 55, (0.1, 0.1), 50, (-0.6, 0, 0.6, 40, 20), (-0.62, 0, -0.05, 85, 30))._replace(
        grip=V(-0.4, 1.55, 0.5), bat=V(-0.2, 0.8, -0.5))
    winded = STANCE._replace(hip=V(-0.9, 0.8, 0), lean=(0.8, 0.1), nod=(0.4, 0), look=100, r_holds=0,
                             r_hand=V(-0.62, 0.98, -0.08),
                             grip=V(-0.4, 0.8, 0.3))
    rig.animate("body_blow", 1.7,
                motion((0, struck), (0.2, _stepping(struck, winded, 0.5)._replace(bat=V(0.8, 0, -0.4))),
                                         (0.45, winded), (1.1, winded._replace(lean=(0.6, 0.1))), (1.7, STANCE)),
                blend=0.04)
    hit = BACKLIFT._replace(hip=V(-0.66, 0.88, 0.2), lean=(0.3, 0.4), l_foot=(-0.8, 0, 0.5, 50, 0))
    reeling = hit._replace(hip=V(-0.95, 0.8, -0.15), lean=(-0.45, -0.25), nod=(-0.5, 0), look=140, chest=110, r_holds=0,
                           r_hand=V(-0.7, 1.6, -0.5), grip=V(-0.7, 1.1, 0.35), bat=V(0.9, 0.3, 0.1),
                           l_foot=(-0.75, 0.15, 0.35, 60, 0), r_foot=(-1.15, 0, -0.4, 110, 0))
    dazed = reeling._replace(lean=(0.3, -0.1), nod=(0.3, 0), r_hand=V(-0.72, 1.5, -0.38), grip=V(-0.6, 0.84, 0.1),
                             bat=V(0.3, -0.9, 0), l_foot=STANCE.l_foot)
    rig.animate(strokes.HEAD_BLOW, 1.5,
                motion((0, hit), (0.2, reeling), (0.65, dazed), (1.0, dazed._replace(nod=(-0.2, 0))),
                                               (1.5, STANCE)), blend=0.03)


def _walking(facing, start, end, seconds, **changes):
    """He carries the bat in his left hand, and fades at the edge of the widest screen."""

    def pose_at(time):
        at = start.towards(end, time / seconds)
        pose = striding(facing, at, (at - start).length() / 1.25, 0.08)
        return pose._replace(grip=pose.l_hand, l_holds=1, opacity=min(1, max(0, (at.x - _OFF_STAGE.x) / 0.4)),
                             **changes)

    return pose_at


_OFF_STAGE = V(-3.7, 0, 0.5)


def _add_walks(rig):
    def eased(first, second, share):
        share = min(1, max(0, share))
        return between(first, second, share * share * (3 - 2 * share))

    leaving = _walking(265, GUARD, _OFF_STAGE, 2.0, lean=tipped(265, 0.22), nod=tipped(265, 0.5), bat=V(0.55, -0.83, 0),
                       face=V(0, 0, -1))
    rig.animate("out_walk_off", 2.3, lambda t: eased(STANCE, leaving(max(0, t - 0.3)), t / 0.55), blend=0.25).event(
        2.3, "walk_off_completed")
    arriving = _walking(100, _OFF_STAGE, GUARD, 1.5, bat=V(0.75, -0.65, 0), face=V(0, 0, -1))
    rig.animate("walk_on", 1.7, lambda t: eased(arriving(min(t, 1.5)), STANCE, (t - 1.3) / 0.4), blend=0)


def _add_celebrations(rig):
    def saluting(facing, left, bat, right=(0.3, 0.9, 0.05), **changes):
        return standing(facing, GUARD, grip=local(facing, *left), bat=local(facing, *bat), r_hand=local(facing, *right),
                        l_holds=1, **changes)

    turning = saluting(130, (-0.35, 1.15, 0.3), (-0.3, 0.2, 0.9))
    raised = saluting(170, (-0.45, 1.9, 0.15), (-0.3, 0.95, 0.1))
    both = saluting(175, (-0.55, 1.9, 0.05), (-0.4, 0.9, 0), (0.55, 1.9, 0.05), lean=tipped(175, -0.12))
    crouched = turning._replace(hip=V(0, 0.7, 0), lean=tipped(130, 0.4))
    leaping = saluting(160, (-0.55, 1.7, 0), (-0.8, 0.6, 0), (0.25, 2.5, 0.1), hip=V(0, 1.42, 0),
                       l_foot=foot(160, -0.2, 0.1, 0.8, heel=40), r_foot=foot(160, 0.2, -0.2, 0.5, heel=50))
    pointing = [saluting(facing, (-0.3, 1.65, 0.5), (-0.1, 0.6, 0.8), (0.3, 1.35, 0.3)) for facing in (110, 235)]
    for name, poses in {
        "celebration": [(0.7, both), (1.1, both._replace(chest=200, look=215)),
                        (1.6, both._replace(chest=150, look=135))],
        "celebration_alt": [(0.5, crouched), (0.8, leaping), (1.1, crouched._replace(chest=165, look=170)), (1.4, both),
                            (1.7, both)],
        "celebration_fifty": [(0.7, raised), (1.1, raised._replace(look=205, bat=V(0.6, 0.8, 0))), (1.6, raised)],
        "celebration_fifty_alt": [(0.65, pointing[0]), (1.0, raised), (1.35, pointing[1]), (1.65, raised)],
    }.items():
        rig.animate(name, 2.4, motion((0, STANCE), (0.3, turning), *poses, (2.0, turning), (2.4, STANCE)), blend=0.15)


def _write():
    rig = cast.batsman(STANCE)
    rig.assemble()
    for add in (_add_stances, _add_strokes, _add_blows, _add_walks, _add_celebrations):
        add(rig)
    rig.skeleton.skin("batter_male")
    rig.skeleton.write()


_write()
