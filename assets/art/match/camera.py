"""The one camera through which the ground, the players and the ball are drawn, so that they agree.

The origin is the middle of the striker's popping crease; the off side of a right-hander is to the right. Screen
positions are points from the centre of the window. Whatever is at the far end is drawn larger than life, to be read
on a phone.
"""

from art.figure.vector import V

STUMPS_Z = -0.95
STUMPS_HEIGHT = 0.72
FAR_CREASE_Z = 17.7
FAR_STUMPS_Z = 18.9
ROPE_Z = 50.0
FAR_END_SIZE = 1.3
FRAME_RATE = 30


class Camera:
    def __init__(self, eye, focal_length, vanishing_point):
        self.eye, self._focal_length, self._vanishing_point = eye, focal_length, vanishing_point

    def scale(self, point):
        """Points to the metre at that place."""
        return self._focal_length / (point[2] - self.eye.z)

    def project(self, point):
        scale = self.scale(point)
        return tuple(self._vanishing_point[i] + (point[i] - self.eye[i]) * scale for i in (0, 1))

    def at(self, x, y, z):
        """The point at depth z that is seen at (x, y)."""
        scale = self.scale((0, 0, z))
        return V(*((seen - self._vanishing_point[i]) / scale + self.eye[i] for i, seen in enumerate((x, y))), z)


CAMERA = Camera(V(0.43, 2.88, -8.3), 2075, (120, 200))

# The scene mirrors a bowler of the other arm about this line, so a ball let go on it leaves either hand.
MIRROR_LINE = 146.5
RELEASE = CAMERA.at(MIRROR_LINE, 186, FAR_CREASE_Z - 0.3)

# Where the three catchers hold their hands, and how many seconds after the stroke they are ready.
BOWLER_REST = V(CAMERA.at(MIRROR_LINE, 0, 14.6).x, 0, 14.6)
CATCHES = {
    "bowler": (BOWLER_REST + (0, 2.55, -0.3), 1.0),
    "mid off": (CAMERA.at(320, 156, 26), 1.05),
    "mid on": (CAMERA.at(-370, 154, 23), 1.25),
}
