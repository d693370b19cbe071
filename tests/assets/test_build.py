"""The asset build, run on small source trees of its own."""

import json
import os
import struct
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

from build import build  # noqa: E402
from pipeline import BuildError  # noqa: E402


def box(width, height):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"><rect width="9" height="9"/></svg>'


class AssetBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.root / "cache")))
        self.out = self.root / "out"

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def module(self, path, code):
        self.write(f"assets/{path}.py", f"from assetkit import *\nfrom assetkit.layout import *\n{code}\n")

    def build(self):
        return build(self.root, self.out, 2)

    def pixels(self, size, name):
        return struct.unpack(">II", (self.out / "CommonResources" / size / name).read_bytes()[16:24])

    def test_follows_changes_through_imports_and_removes_what_is_stale(self):
        self.module("art/shapes", f"SHAPE = {box(100, 50)!r}")
        self.module("art/user", "from art.shapes import SHAPE\npicture('a', SHAPE)")
        self.write("assets/art/b.svg", box(1, 25))
        self.build()
        self.assertEqual([self.pixels("hdr", "a.png"), self.pixels("iPhonehd", "a.png")], [(100, 50), (56, 28)])
        self.assertEqual(self.pixels("iPhonehd", "b.png"), (1, 14))
        self.assertEqual(self.build(), (0, []))

        self.module("art/shapes", f"SHAPE = {box(200, 50)!r}")
        (self.root / "assets/art/b.svg").unlink()
        self.assertEqual(self.build(), (4, []))
        self.assertEqual(self.pixels("hdr", "a.png"), (200, 50))
        self.assertEqual(list(self.out.rglob("b.png")), [])

    def test_one_name_may_be_declared_twice_only_alike(self):
        self.write("assets/art/a.svg", box(10, 10))
        self.module("art/again", f"picture('a', {box(10, 10)!r})")
        self.build()
        self.module("art/again", f"picture('a', {box(20, 10)!r}, 'Elsewhere/{{size}}')")
        with self.assertRaisesRegex(BuildError, 'art/again.py: "a.png".*art/a.svg'):
            self.build()

    def test_a_faulty_source_is_named(self):
        for path, text in [("data/bad.json", "{"), ("art/bad.py", "1 / 0"), ("art/bad.svg", box(5, 5)[:-3]),
                           ("sounds/loud.py", "import assetkit; assetkit.sound('a', [0, 1, 0])"),
                           ("sounds/seam.py", "import assetkit; assetkit.sound('a', [0, 0.5])")]:
            with self.subTest(path):
                self.write(f"assets/{path}", text)
                with self.assertRaisesRegex(BuildError, path):
                    self.build()
                (self.root / "assets" / path).unlink()

    def test_sheet_frames_lie_apart_inside_the_picture(self):
        self.module("art/many", f"sheet('s.atlas', {({str(i): box(20 + 7 * i, 90 - 6 * i) for i in range(12)})!r})")
        self.build()
        for size in ("hdr", "iPhonehd"):
            index = json.loads((self.out / "CommonResources" / size / "s.atlas").read_text())
            width, height = self.pixels(size, index["image"])
            used = [(x + i, y + j) for x, y, w, h in index["frames"].values() for i in range(w + 1) for j in range(h + 1)]
            self.assertEqual(len(used), len(set(used)))
            self.assertTrue(all(x < width and y < height for x, y in used))

    def test_a_layout_places_children_in_points_and_brings_its_copy(self):
        self.module("layouts/home", f"screen('home', sprite('P', (0.5, 0.5), label('l', pt(50, 25), 'Hi'), art={box(200, 100)!r}))")
        self.assertEqual(self.build()[1], [])
        label = json.loads((self.out / "json/adaptive_menu_layout.json").read_text())["screens"][0]["assets"][1]
        self.assertEqual((label["parent"], label["position"]["x"], label["position"]["y"]), ("P", 0.25, 0.75))
        self.assertEqual(json.loads((self.out / "json/copyData.json").read_text()), [{"id": label["value_name"], "text": "Hi"}])

    def test_reports_each_broken_reference_with_its_file(self):
        self.module("layouts/home", "screen('home', button('B', (0, 0), to='nowhere', sound='hush'), label('l', (0, 0), None))")
        self.module("data/table", "json_file('t.json', ['gone.png'])\n@check\ndef rule(r): yield f'only {len(r.json(\"t.json\"))}'")
        self.write("src/Screen.cpp", 'Sprite::create("lost.png"); setAnimation(0, "dance", true); name + "_on.png";')
        self.assertCountEqual(self.build()[1], [
            'assets/layouts/home.py: home/B: no picture "B.png"', 'assets/layouts/home.py: home/B: no sound "hush"',
            'assets/layouts/home.py: home/B: no screen "nowhere"', 'assets/layouts/home.py: home/l: no copy "l"',
            'assets/data/table.py: no file "gone.png"', "assets/data/table.py: only 1",
            'src/Screen.cpp: no file "lost.png"', 'src/Screen.cpp: no animation "dance"',
        ])

    def test_follows_names_through_constants_choices_and_formats(self):
        self.module("skeletons/duck", f"""from assetkit.animation import *
duck = Skeleton("duck"); duck.slot("body", svg={box(4, 4)!r}); duck.animation("waddle", 1).event(0, "step"); duck.write()
flights = Sequences("ball"); flights.sequence("lob", 9); flights.layer({box(4, 4)!r}); flights.write("json")
picture("star_1", {box(4, 4)!r}); help_entry("tip", "agent"); sound("hum", [0, 0.5, 0], "shell")""")
        self.write("src/Names.h", 'inline constexpr const char* kStep = "step"; constexpr const char* kTip = "top";')
        self.write("src/match/Screen.cpp", """
            setAnimation(track(1, 2), kind == "a" ? "waddle" : (wet ? "swim" : other)); switchHelp(Names::kTip, {a, b});
            if (a_event.name == kStep || a_event.name == "stop") playSoundEffect("hum"); switchHelp("tip");
            playSequence("lob"); playSequence("googly"); format("star_%d.png", 1); format("moon_%d.png", 1);""")
        self.assertCountEqual([problem.removeprefix("src/match/Screen.cpp: no ") for problem in self.build()[1]], [
            'animation "swim"', 'help "top"', 'event "stop"', 'match sound "hum"', 'sequence "googly"',
            'file "moon_%d.png"',
        ])

    def test_finds_what_nothing_can_name(self):
        self.module("art/some", f"for name in ('shield_2', 'cup_gold', 'spare'): picture(name, {box(4, 4)!r})")
        self.write("src/Screen.cpp", 'format("shield_%d.png", level); "cup_" + std::string("gold");')
        self.assertEqual(build(self.root, self.out, 2, with_unused=True)[1],
                         ['assets/art/some.py: nothing uses "spare.png" (pictures)'])


if __name__ == "__main__":
    unittest.main()
