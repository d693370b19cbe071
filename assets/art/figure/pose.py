"""A human figure posed in space. A pose says where the hips, hands and feet are; knees and elbows follow."""

import bisect
import math
from collections import namedtuple

from art.figure.vector import UP, V, heading

THIGH, SHIN, ANKLE_HEIGHT, HIP_HALF_WIDTH = 0.45, 0.44, 0.075, 0.09
SPINE, SHOULDER_HALF_WIDTH, NECK = 0.52, 0.185, 0.235
UPPER_ARM, FOREARM = 0.31, 0.31
HANDLE, BLADE, SWEET_SPOT = 0.30, 0.62, 0.65
SIDES = {"l": -1, "r": 1}

# `at` is where the figure is in the world, and all else is measured from there. Angles are headings in degrees.
# lean: how far the spine tips, as (x, z) for each unit of height. nod: the head's extra tip, likewise.
# A foot is (x, lift, z, heading of the toes, degrees that the heel is raised).
# A bat is held at `grip`, points along `bat` and faces `face`; `l_holds` and `r_holds` bring each hand to it.
# `elbows` raises the (left, right) elbow from 0 to 1, or with -1 tucks it in.
Pose = namedtuple("Pose", "at hip hips lean chest look nod l_foot r_foot l_hand r_hand elbows grip bat face l_holds "
                          "r_holds opacity")


def local(facing, right, up, forward):
    """A point given in the frame of someone who faces that heading."""
    return heading(facing + 90) * right + UP * up + heading(facing) * forward


def tipped(facing, forward, right=0):
    return local(facing, right, 0, forward)[::2]


def foot(facing, right, forward, lift=0, splay=0, heel=0):
    return (*local(facing, right, lift, forward), facing + splay, heel)


def standing(facing, at=V(), **changes):
    return Pose(at, V(0, 0.95, 0), facing, (0, 0), facing, facing, (0, 0), foot(facing, -0.15, 0, splay=-18),
                foot(facing, 0.15, 0, splay=18), local(facing, -0.28, 0.87, 0.05), local(facing, 0.28, 0.87, 0.05),
                (0, 0), local(facing, -0.28, 0.87, 0.05), V(0, -1, 0), heading(facing), 0, 0, 1)._replace(**changes)


def striding(facing, at, phase, effort):
    """A moment of walking (`effort` 0) to sprinting (1). Each whole `phase` is two steps."""
    angle, reach = math.tau * phase, 0.27 + 0.2 * effort
    limbs = {}
    for side, sign in SIDES.items():
        ahead, rising = sign * math.cos(angle), max(0, -sign * math.sin(angle))
        limbs[f"{side}_foot"] = foot(facing, sign * 0.1, ahead * reach, rising * (0.1 + 0.36 * effort), sign * 8,
                                     max(0, -ahead) * 35)
        limbs[f"{side}_hand"] = local(facing, sign * (0.27 + 0.07 * effort * ahead),
                                      0.87 + effort * (0.24 - 0.17 * ahead), 0.08 - ahead * (0.17 + 0.1 * effort))
    bob = math.cos(2 * angle) * (0.05 * effort - 0.018)
    return standing(facing, at, hip=V(0, 0.925 - 0.03 * effort + bob, 0), lean=tipped(facing, 0.05 + 0.2 * effort),
                    chest=facing + math.cos(angle) * (6 + 10 * effort), elbows=(-1, -1), **limbs)


def _flat(pose):
    return [number for field in pose for number in (field if isinstance(field, tuple) else (field,))]


def _unflat(numbers, like):
    numbers = iter(numbers)
    return Pose(*(tuple(next(numbers) for _ in field) if isinstance(field, tuple) else next(numbers) for field in like))


def between(first, second, share):
    return _unflat((a + (b - a) * share for a, b in zip(_flat(first), _flat(second))), first)


def motion(*keys):
    """A function of time that passes smoothly through (time, pose) keys and never overshoots one."""
    times, rows = [time for time, _ in keys], [_flat(pose) for _, pose in keys]
    rates = [[(b - a) / (times[i + 1] - times[i]) for a, b in zip(rows[i], rows[i + 1])] for i in range(len(keys) - 1)]
    still = [0] * len(rows[0])
    slopes = [still, *([2 * a * b / (a + b) if a * b > 0 else 0 for a, b in zip(*pair)]
                       for pair in zip(rates, rates[1:])), still]

    def pose_at(time):
        i = min(max(bisect.bisect_right(times, time) - 1, 0), len(keys) - 2)
        span = times[i + 1] - times[i]
        t = min(max((time - times[i]) / span, 0), 1)
        ease, leave, arrive = t * t * (3 - 2 * t), t * (1 - t) ** 2 * span, t * t * (t - 1) * span
        return _unflat((a + (b - a) * ease + m * leave + n * arrive
                        for a, b, m, n in zip(rows[i], rows[i + 1], slopes[i], slopes[i + 1])), keys[0][1])

    return pose_at


def _bend(start, end, first, second, towards):
    """The middle joint of a limb. One that cannot reach is stretched, never broken."""
    axis, distance = (end - start).unit(), max((end - start).length(), 0.05)
    if distance >= first + second:
        return start.towards(end, first / (first + second))
    along = (first**2 - second**2 + distance**2) / (2 * distance)
    return start + axis * along + towards.across(axis) * math.sqrt(max(0, first**2 - along**2))


def neck_of(pose):
    return V(*pose.hip) + V(pose.lean[0], 1, pose.lean[1]).unit() * SPINE


def _upper_body(pose, hands):
    """The neck and the shoulders. A batsman leans after a bat that he could not otherwise hold."""
    hip, neck = V(*pose.hip), neck_of(pose)
    for _ in range(4):
        spine = (neck - hip).unit()
        neck = hip + spine * SPINE
        across = heading(pose.chest + 90).across(spine) * SHOULDER_HALF_WIDTH
        shoulders = {side: neck + across * sign - spine * 0.035 for side, sign in SIDES.items()}
        gap = max((hands[side] - shoulders[side] for side in SIDES), key=V.length)
        short = max(0, gap.length() - UPPER_ARM - FOREARM) * min(pose.l_holds, pose.r_holds)
        neck += gap.unit() * short
    return hip + spine * SPINE, shoulders


def solve(pose):
    """The joints, measured from `pose.at`."""
    hip, grip, bat = V(*pose.hip), V(*pose.grip), V(*pose.bat).unit()
    hands = {"l": V(*pose.l_hand).towards(grip, pose.l_holds),
             "r": V(*pose.r_hand).towards(grip + bat * 0.115, pose.r_holds)}
    neck, shoulders = _upper_body(pose, hands)
    spine = (neck - hip).unit()
    head_up = (spine + UP * 0.8 + V(pose.nod[0], 0, pose.nod[1]) * 2).unit()
    head = neck + (spine + head_up).unit() * NECK
    top = grip - bat * 0.06
    joints = {"hip": hip, "neck": neck, "head": head, "crown": head + head_up * 0.1, "ground": V(hip.x, 0, hip.z),
              "bat_top": top, "bat_shoulder": top + bat * HANDLE, "bat_toe": top + bat * (HANDLE + BLADE)}
    for (side, sign), raised in zip(SIDES.items(), pose.elbows):
        outwards = heading(pose.chest + 90) * (sign * (0.75 + 0.45 * min(raised, 0)))
        pointing = outwards + heading(pose.chest) * (raised - 0.45) + UP * (2 * max(raised, 0) - 0.6)
        elbow = _bend(shoulders[side], hands[side], UPPER_ARM, FOREARM, pointing)
        x, lift, z, toes, heel = getattr(pose, f"{side}_foot")
        socket = hip + heading(pose.hips + 90) * (sign * HIP_HALF_WIDTH)
        leg = V(x, lift + ANKLE_HEIGHT + 0.15 * math.sin(math.radians(heel)), z) - socket
        ankle = socket + leg.unit() * min(leg.length(), THIGH + SHIN + 0.02)
        kneecap = heading(toes) + heading(pose.hips)
        knee = _bend(socket, ankle, THIGH, SHIN, kneecap)
        shin, sole = (ankle - knee).unit(), heading(toes, -heel)
        padding = kneecap.across(shin) * 0.06
        joints |= {f"{side}_{name}": place for name, place in {
            "shoulder": shoulders[side], "cuff": shoulders[side].towards(elbow, 0.55), "elbow": elbow,
            "wrist": elbow.towards(hands[side], 0.82), "hand": hands[side], "hip": socket, "knee": knee,
            "hem": ankle - shin * 0.04, "heel": ankle - sole * 0.02 - UP * 0.02, "toe": ankle + sole * 0.16 - UP * 0.02,
            "pad_top": knee - shin * 0.1 + padding * 0.8, "pad_foot": ankle - shin * 0.05 + padding}.items()}
    return joints
