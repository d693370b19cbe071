"""A fielder: he stands, crouches as the bowler gathers, and takes a catch or cheers a wicket."""

from art.figure.pose import foot, local, motion, standing, striding, tipped
from art.figure.vector import V
from skeletons.match import cast

US = cast.FACING_US
REST = standing(US)


def _pose(hip, lean, hands, lift=0):
    right, up, forward = hands
    return standing(US, hip=V(0, hip, 0), lean=tipped(US, lean), l_hand=local(US, -right, up, forward),
                    r_hand=local(US, right, up, forward), l_foot=foot(US, -0.3, 0, lift, -30),
                    r_foot=foot(US, 0.3, 0, lift, 30))


def _write():
    rig = cast.fielder(REST)
    rig.assemble()
    rig.animate("idle", 0.2, lambda time: REST)
    crouched = _pose(0.68, 0.7, (0.2, 0.6, 0.42))
    rig.animate("Crouch", 1.7,
                motion((0, REST), (0.15, striding(US, V(), 0.25, 0.3)), (0.35, striding(US, V(), 0.75, 0.3)),
                                      (0.6, crouched), (1.4, crouched), (1.7, REST)))
    # The cupped hands are where and when a skied ball comes down.
    cupped, held = _pose(0.88, 0, (0.06, 1.52, 0.3)), _pose(0.76, 0.2, (0.06, 1.25, 0.3))
    leaping, landed = _pose(1.25, -0.1, (0.5, 2.25, 0), 0.36), _pose(0.84, 0, (0.55, 1.75, 0))
    rig.animate("Out_Appeal", 2.0, motion((0, REST), (0.22, cupped), (0.42, cupped), (0.56, held), (0.82, leaping),
                                          (1.06, landed), (1.3, leaping), (1.55, landed), (2.0, REST)))
    rig.skeleton.skin("Fielder_Male")
    rig.skeleton.write()


_write()
