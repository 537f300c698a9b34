"""Runs the resource build on small folders of sources."""

import json
import os
import plistlib
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

PICTURES = """{% import "size.j2" as shared %}
{% call picture("body.png", [100, 200, 80, 40]) %}<circle cx="140" cy="220" r="{{ shared.r }}" fill="url(#mint)"/>
{% endcall %}
{% call picture("tail.png", [170, 210, 20, 10]) %}<circle cx="180" cy="215" r="4"/>{% endcall %}"""


class Build(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art, self.out = self.folder / "art", self.folder / "out"
        (self.art / "shared").mkdir(parents=True)
        shutil.copy(ROOT / "art/shared/palette.yaml", self.art / "shared")

    def build(self, sources, status=0):
        for name, text in {"fish.svg.j2": PICTURES, "size.j2": "{% set r = 9 %}", **sources}.items():
            (self.art / name).write_text(text)
        result = subprocess.run([ROOT / "tools/build-resources", "--art", self.art, "--out", self.out, "-j2"],
                                env={**os.environ, "XDG_CACHE_HOME": str(self.folder)}, capture_output=True, text=True)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def files(self, look):
        return {path.name: look(path) for path in self.out.iterdir()}

    def test_redoes_only_what_changed_and_always_alike(self):
        self.build({"a.scenes.yaml": "a.csb: {}"})
        first, inodes = self.files(Path.read_bytes), self.files(lambda path: path.stat().st_ino)
        self.assertEqual(struct.unpack_from(">II", first["body.png"], 16), (160, 80))
        self.assertIn(b"tEXtPoints\x0080 40", first["body.png"])

        (self.art / "a.scenes.yaml").unlink()
        self.build({"size.j2": "{% set r = 15 %}"})
        self.assertNotEqual((self.out / "body.png").read_bytes(), first["body.png"])
        self.assertEqual((self.out / "tail.png").stat().st_ino, inodes["tail.png"])
        self.assertFalse((self.out / "a.csb").exists())

        self.build({"a.scenes.yaml": "a.csb: {}"})
        shutil.rmtree(self.out)
        self.build({})
        self.assertEqual(self.files(Path.read_bytes), first)

    def test_pictures_stand_where_they_were_drawn(self):
        self.build({"a.scenes.yaml": """a.csb:
          children:
            - picture: body.png
              children: [{picture: tail.png, pivot: [170, 215], keys: {move: {0.5: [1, 2]}, visible: {2: false}}}]
            - {at: [500, 300], children: [{picture: tail.png}]}
            - {pivot: [100, 200], children: [{picture: tail.png}]}"""})
        scene = json.loads((self.out / "a.csb").read_text())
        body, placed, pivoted = scene["root"]["children"]
        tail = body["children"][0]
        self.assertEqual(body["position"], [140, 460])
        self.assertEqual((tail["position"], tail["anchor"]), ([70, 25], [0, 0.5]))
        self.assertEqual(tail["tracks"]["position"][0]["value"], [71, 27])
        self.assertEqual([key["value"] for key in tail["tracks"]["visible"]], [True, False])
        self.assertEqual(scene["length"], 2)
        self.assertEqual(placed["children"][0]["position"], [180, -215])
        self.assertEqual((pivoted["position"], pivoted["children"][0]["position"]), ([100, 480], [80, -15]))

    def test_a_picture_with_a_palette_notes_the_part_that_is_not_clear(self):
        # Large enough to be given a palette whatever it looks like; the ball spans 437.5 to 687.5 by 250 to 500.
        self.build({"ball.svg.j2": '{% call picture("ball.png", [0, 0, 900, 900]) %}'
                                   '<circle cx="450" cy="300" r="100" fill="url(#mint)"/>{% endcall %}'})
        png = (self.out / "ball.png").read_bytes()
        self.assertEqual(png[25], 3, "no palette")
        chunk = png.index(b"tEXtVisible\x00")
        length = struct.unpack_from(">I", png, chunk - 4)[0]
        box = [int(number) for number in png[chunk + len(b"tEXtVisible\x00"):chunk + 4 + length].split()]
        # One clear pixel is left around the ball's edge, which its smoothing may blur by a pixel more.
        for found, expected in zip(box, [435, 249, 254, 252]):
            self.assertAlmostEqual(found, expected, delta=2)
        self.assertNotIn(b"tEXtVisible", (self.out / "body.png").read_bytes())

    def test_a_particle_layer_overrides_its_presets_and_they_the_effect(self):
        self.build({"a.particles.yaml": "fast: {pictures: tail.png, speed: 90, rate: 1}",
                    "b.particles.yaml": "b.plist: {speed: 5, drag: 2, layers: [{like: fast, rate: 7}]}"})
        self.assertEqual(plistlib.loads((self.out / "b.plist").read_bytes()), {
            "duration": -1, "layers": [{"pictures": ["tail.png"], "speed": [90, 90], "rate": 7, "drag": 2}]})

    def test_a_mistake_fails_the_build_and_names_its_source(self):
        for name, text, words in [
            ("x.scenes.yaml", "x.csb: {children: [{picture: absent.png}]}", "absent.png"),
            ("x.scenes.yaml", "x.csb: {children: [{textId: absent}]}", "absent"),
            ("x.scenes.yaml", "x.csb: {children: [{rotaton: 3}]}", "rotaton"),
            ("x.scenes.yaml", "x.csb: {}\nx.csb: {}", "twice"),
            ("x.scenes.yaml", "../x.csb: {}", "outside"),
            ("x.svg.j2", PICTURES, "already made by fish.svg.j2"),
            ("x.svg.j2", "\n{{ bery }}", "line 2"),
            ("x.svg.j2", '{% call picture("x.png", [9, 9]) %}<path fill="url(#bery)"/>{% endcall %}', "#bery"),
            ("x.svg.j2", '{% call picture("x.png", [9, 9]) %}<g>{% endcall %}', "x.png"),
            ("x.texts.yaml", "hello: {zh: 你好, en: Hello}", "no text for ar"),
            ("x.particles.yaml", "a: {like: a}\nx.plist: {like: a}", "like itself"),
        ]:
            with self.subTest(text):
                errors = self.build({name: text}, status=1)
                (self.art / name).unlink()
                self.assertIn(f"error: {name}: ", errors)
                self.assertIn(words, errors)


if __name__ == "__main__":
    unittest.main()
