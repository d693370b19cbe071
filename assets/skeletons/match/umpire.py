"""The umpire and his three signals."""

from art import kit
from art.figure.pose import local, motion, standing
from art.figure.vector import V
from art.match.camera import FAR_STUMPS_Z
from skeletons.match import cast

US = cast.FACING_US
REST = standing(US, V(-0.62, 0, FAR_STUMPS_Z + 4.5), l_hand=local(US, -0.07, 0.98, 0.2),
                r_hand=local(US, 0.07, 0.98, 0.2))
# A white ball would be lost against the white coat that he wears for a red one.
COAT_FOR_WHITE_BALL = "#c8305f"


def _right(*place):
    return REST._replace(r_hand=local(US, *place))


def _both(right, up, forward):
    return REST._replace(l_hand=local(US, -right, up, forward), r_hand=local(US, right, up, forward))


def _write():
    rig = cast.umpire(REST)
    rig.assemble()
    out, across = _right(0.78, 1.35, 0.1), _right(-0.2, 1.3, 0.35)
    rig.animate("four", 1.8,
                motion((0, REST), *((0.25 * (i + 1), (out, across)[i % 2]) for i in range(5)), (1.8, REST)))
    rig.animate("six", 2.0, motion((0, REST), (0.25, _both(0.5, 1.45, 0.4)), (0.5, _both(0.32, 2.05, 0.05)),
                                   (1.5, _both(0.3, 2.06, 0.05)), (1.75, _both(0.5, 1.4, 0.4)), (2.0, REST)))
    rig.animate("out", 2.0, motion((0, REST), (0.3, _right(0.3, 1.4, 0.45)), (0.6, _right(0.36, 2.0, 0.2)),
                                   (1.6, _right(0.36, 2.0, 0.2)), (2.0, REST)))

    skeleton = rig.skeleton
    skeleton.skin("Umpire_red")
    for slot, attachment, (svg, placing) in rig.pictures_of("torso", "torso_top", "torso_side", "sleeve"):
        skeleton.attach(slot, attachment, svg.replace(kit.WHITE, COAT_FOR_WHITE_BALL), "Umpire_white", **placing)
    skeleton.write()


_write()
