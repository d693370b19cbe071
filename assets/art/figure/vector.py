"""Points and directions in space: x to the right, y up and z away from the camera, in metres."""

import math


class V(tuple):
    def __new__(cls, x=0.0, y=0.0, z=0.0):
        return tuple.__new__(cls, (x, y, z))

    x, y, z = (property(lambda self, i=i: self[i]) for i in range(3))

    def __add__(self, other):
        return V(self[0] + other[0], self[1] + other[1], self[2] + other[2])

    def __sub__(self, other):
        return V(self[0] - other[0], self[1] - other[1], self[2] - other[2])

    def __mul__(self, factor):
        return V(self[0] * factor, self[1] * factor, self[2] * factor)

    def dot(self, other):
        return self[0] * other[0] + self[1] * other[1] + self[2] * other[2]

    def cross(self, other):
        (a, b, c), (d, e, f) = self, other
        return V(b * f - c * e, c * d - a * f, a * e - b * d)

    def length(self):
        return math.sqrt(self.dot(self))

    def unit(self):
        return self * (1 / max(self.length(), 1e-9))

    def across(self, axis):
        """The nearest direction at right angles to the unit vector `axis`."""
        return (self - axis * self.dot(axis)).unit()

    def towards(self, other, share):
        return self + (V(*other) - self) * share


UP = V(0, 1, 0)


def heading(degrees, climb=0):
    """A direction: 0 is away from the camera and 90 to the right; `climb` tilts it upwards."""
    turn, tilt = math.radians(degrees), math.radians(climb)
    return V(math.sin(turn) * math.cos(tilt), math.sin(tilt), math.cos(turn) * math.cos(tilt))
