"""The ball's flights: each delivery, what each stroke does with it, and the sounds on the way."""

import math

from art.figure.vector import UP, V, heading
from art.match.camera import CAMERA, CATCHES, FRAME_RATE, ROPE_Z, STUMPS_Z
from assetkit import json_file
from assetkit.animation import Sequences, sampled
from data.match import deliveries, strokes

STAGE_CENTRE = (1024, -1024)
PICTURE_RADIUS = 20
TRAIL_LENGTH = 120
FADE_FRAMES = 4
RESULT_FILES = {"one": "ones", "two": "twos", "three": "threes", "four": "fours", "six": "FLAMING_sixes", "out": "outs",
                "blow": "blows"}


def _svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def _ball(light, shade, seam):
    return _svg(48, 48, f'<circle cx="24" cy="24" r="21" fill="{shade}" stroke="#101a3d" stroke-width="4.5"/>'
                f'<circle cx="22" cy="21.5" r="15.5" fill="{light}"/><path d="M15 8Q29 22 25 42M20 6Q34 21 30 41" '
                f'fill="none" stroke="{seam}" stroke-width="1.8" stroke-dasharray="3 2"/>')


def _trail(*colours):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}" stop-opacity="{o}"/>'
                    for i, (c, o) in enumerate(colours))
    return _svg(TRAIL_LENGTH, 40, f'<linearGradient id="t">{stops}</linearGradient>'
                f'<path d="M0 20Q60 4 {TRAIL_LENGTH} 2V38Q60 36 0 20" fill="url(#t)"/>')


def _burst(colour, rays):
    points = " ".join(f"{60 + r * math.cos(a):.1f},{60 + r * math.sin(a):.1f}" for i in range(2 * rays)
                      for a, r in [(math.pi * i / rays, 20 if i % 2 else 58 - 16 * (i % 4 // 2))])
    return _svg(120, 120, f'<polygon points="{points}" fill="{colour}"/><circle cx="60" cy="60" r="20" fill="#fff"/>')


BALLS = {"white": _ball("#ffffff", "#cfd8f5", "#f0414f"), "red": _ball("#e5323f", "#a5141f", "#ffffff")}
SHADOW = _svg(56, 24, '<ellipse cx="28" cy="12" rx="26" ry="10" fill="#101a3d" opacity="0.42"/>')
STREAK = _trail(("#ffffff", 0), ("#ffffff", 0.7))
FLAME = _trail(("#f0414f", 0), ("#ff7a1a", 0.9), ("#ffe27a", 1))
SPARK = _burst("#ffe27a", 8)
DUST = _svg(96, 40, "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.6}" fill="#fff6dc" opacity="0.7"/>'
                            for x, y, r in [(18, 26, 16), (48, 20, 24), (78, 26, 16)]))


def _seen(point):
    """Stage position and size. The ball shrinks less than perspective would have it, to stay visible."""
    x, y = CAMERA.project(point)
    return {"x": x + STAGE_CENTRE[0], "y": y + STAGE_CENTRE[1],
            "scale": (7.2 + 0.062 * CAMERA.scale(point)) / PICTURE_RADIUS}


def _streak(path, frames, span, width):
    """Keys that lay a trail from where the ball was `span` frames ago."""
    samples, angle = [], None
    for frame in frames:
        now, then, next_ = (_seen(path(f)) for f in (frame, max(0, frame - span), frame + 0.1))
        dx, dy = now["x"] - then["x"], now["y"] - then["y"]
        ahead = -math.degrees(math.atan2(dy, dx) if frame else math.atan2(next_["y"] - now["y"], next_["x"] - now["x"]))
        angle = ahead if angle is None else angle + (ahead - angle + 180) % 360 - 180
        samples.append((frame, {"x": now["x"], "y": now["y"], "rotation": angle, "scale_y": now["scale"] * width,
                                "scale_x": math.hypot(dx, dy) / TRAIL_LENGTH}))
    return sampled(samples)


def _puff(file, picture, point, frame, size, frames):
    seen = _seen(point)
    file.layer(picture, x=seen["x"], y=seen["y"], opacity=[(0, 0), (frame, 1, "step"), (frame + frames, 0, "in")],
               scale=[(frame, seen["scale"] * size * 0.5), (frame + frames, seen["scale"] * size, "out")])


def _add_flight(file, name, path, last, ball, *, flaming=False, dust=None, spark=0, fade=FADE_FRAMES):
    """`path` gives the ball's position at any frame up to `last`."""
    file.sequence(name, last)
    frames = [half / 2 for half in range(2 * last + 1)]
    opacity = [(last - fade, 1), (last, 0)]
    shadow = [(f, _seen(V(p.x, 0, p.z)) | {"opacity": (p.z < ROPE_Z) * min(1, (last - f) / fade) / (1 + p.y / 5)})
              for f in frames for p in [path(f)]]
    file.layer(SHADOW, **sampled(shadow))
    if dust:
        _puff(file, DUST, path(dust), dust, 1.3, 9)
    if spark:
        _puff(file, SPARK, path(0), 0, spark, 4)
    trail = _streak(path, frames, *((6, 1.7) if flaming else (2.5, 0.9)))
    file.layer(FLAME if flaming else STREAK, pivot=(TRAIL_LENGTH, 20), opacity=opacity, **trail)
    file.layer(ball, opacity=opacity, rotation=[(0, 0), (last, 40 * last)],
               **sampled([(f, _seen(path(f))) for f in frames]))


def _lob(start, end, frames, height):
    return lambda frame: start.towards(end, frame / frames) + UP * (4 * height * frame / frames * (1 - frame / frames))


def _then(first, frame, second):
    return lambda f: first(f) if f <= frame else second(f - frame)


def _dropping(start, travel):
    """A spent ball: it falls from `start`, hops once and stops `travel` away."""
    landing = V(start.x, 0.04, start.z) + travel * 0.6
    fall = 5 + 5 * start.y
    return _then(_lob(start, landing, fall, 0.1 + start.y * 0.25), fall,
                 lambda f: _lob(landing, landing + travel * 0.4, 8, 0.12)(min(f, 8)))


def _onto_stumps(start, frames):
    stumps = V(math.copysign(0.08, start.x), 0.6 if start.y > 1 else 0.45, STUMPS_Z)
    return _then(_lob(start, stumps, frames, 0.05), frames, _dropping(stumps, V(-stumps.x * 6, 0, -0.7)))


def _add_delivery(file, delivery, ball):
    path, last = delivery.position, math.ceil(delivery.at_stumps) + 5
    if delivery.unplayed == deliveries.BOWLED:
        stumps = path(delivery.at_stumps)
        path, last = _then(path, delivery.at_stumps, _dropping(stumps, V(-stumps.x * 5, 0, -1.0))), last + 8
    elif delivery.unplayed == deliveries.HEAD:
        path, last = _then(path, delivery.frames, _onto_stumps(delivery.contact, 3)), last + 8
    _add_flight(file, str(delivery.code), path, last, ball, dust=delivery.bounce)


def _along_ground(start, direction, distance, frames, hops, slowing):
    """`hops` lists (share of the way at which it lands, height)."""

    def path(frame):
        share = 1 - max(0, 1 - frame / frames) ** slowing
        # Seen from behind, a true speed would take it from the bat too quickly to follow.
        share *= 0.45 + 0.55 * share
        height, took_off, from_height = 0.04, 0, start.y
        for lands, peak in hops:
            if took_off <= share < lands:
                part = (share - took_off) / (lands - took_off)
                height = from_height + (0.04 - from_height) * part + 4 * peak * part * (1 - part)
            took_off, from_height = lands, 0.04
        return V(start.x, height, start.z) + direction * (distance * share)

    return path


def _scoring_flight(stroke, result):
    """The path and its last frame."""
    start, degrees = strokes.zone_of(stroke).contact, strokes.DIRECTIONS[stroke]
    direction = heading(degrees)
    # A ball hit square soon leaves the view, so it need not go as far or as fast.
    reach = ROPE_Z + 1 if abs(degrees) < 20 else 32 if abs(degrees) < 35 else 16
    if result == "six":
        end = start + direction * (reach * 1.5) + UP * (reach * 0.3)
        climb = _lob(start, end, 1, 4.2)
        return (lambda frame: climb(0.3 * frame / 46 + 0.7 * (frame / 46) ** 2)), 46
    if result == "four":
        hops = [(0.5, 2.5), (0.78, 0.7), (0.92, 0.25)]
        return _along_ground(start, direction, reach / max(0.9, direction.z), 40, hops, 1.15), 44
    distance = reach * {"one": 0.22, "two": 0.42, "three": 0.72}[result]
    return _along_ground(start, direction, distance, 44, [(0.1, 0.03), (0.3, 0.22), (0.45, 0.08)], 1.9), 44


def _add_result(file, stroke, result):
    """Returns the flight's sounds by frame."""
    name, start, ball = f"{stroke}_{result}", strokes.zone_of(stroke).contact, BALLS["white"]
    if result != "out":
        _add_flight(file, name, *_scoring_flight(stroke, result), ball, flaming=result == "six",
                    spark={"six": 2.4, "four": 1.7}.get(result, 0.9))
        cross_batted = start.y > 0.5 or "sweep" in stroke
        return {"0": {"six": "bat_six", "four": "bat_crack" if cross_batted else "bat_drive", "one": "bat_push"}.get(
            result, "bat_knock")}
    if strokes.DISMISSALS[stroke] == "stumps":
        _add_flight(file, name, _onto_stumps(start, 2 + deliveries.STUMPS_LEAD_FRAMES), 22, ball)
        return {"0": "bat_edge"}
    hands, seconds = CATCHES[strokes.DISMISSALS[stroke]]
    frames = round(seconds * FRAME_RATE)
    lob = _lob(start, hands, frames, 2.6)
    _add_flight(file, name, lambda frame: lob(min(frame, frames)), frames + 4, ball, fade=2)
    return {"0": "bat_edge", str(frames): "catch"}


def _write():
    for pace in ("fast", "medium", "slow"):
        folder = f"engine_ball_flights_BOWLING_{pace}"
        for colour, ball in BALLS.items():
            file = Sequences(f"{folder}_{colour}")
            for delivery in deliveries.DELIVERIES:
                if deliveries.pace_of(delivery) == pace:
                    _add_delivery(file, delivery, ball)
            file.write(f"BallAnimations/{folder}")

    files = {result: Sequences(f"engine_ball_flights_SHOT_RESULTS_{name}_white")
             for result, name in RESULT_FILES.items()}
    sounds = {f"{stroke}_{result}": _add_result(files[result], stroke, result)
              for stroke in strokes.DIRECTIONS for result in strokes.results_of(stroke)}
    for zone, blow in strokes.BLOWS.items():
        _add_flight(files["blow"], blow, _dropping(strokes.ZONES[zone].contact, V(0.75, 0, 0.5)), 28, BALLS["white"])
        sounds[blow] = {"0": "pad_thud"}
    for file in files.values():
        file.write(f"BallAnimations/{file.name.removesuffix('_white')}")
    json_file("shotSounds.json", {"shot_results": [{"shot": shot, "sounds": some} for shot, some in sounds.items()]})


_write()
