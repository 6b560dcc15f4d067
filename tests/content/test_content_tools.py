"""The content build, the short form of pictures, and the frame of the content check."""

import json
import os
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import build
import check
import project
from art.library import Library
from steps import pictures


class ContentToolsTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(folder / "cache")))
        self.source, self.output = folder / "content", folder / "assets"

    def write(self, name, text):
        (self.source / name).parent.mkdir(parents=True, exist_ok=True)
        (self.source / name).write_text(text)

    def pictures(self, body):
        self.write("art/Icon/sheet.svg", f'<svg size="8">{body}</svg>')
        return {picture.name: picture for picture in Library(self.source / "art").pictures()}

    def run_step(self, step):
        build.run_step("step", step, build.Context(self.source, self.output), 0)

    def test_variants_parts_and_likenesses(self):
        self.write("art/_parts.svg", '<svg><circle id="dot" let="c=red r=1" r="{r}" fill="{c}.dark"/></svg>')
        self.write("art/family.py", 'from art.draw import *\ndef pictures(sheet): sheet.add("Made", use("Icon/Big"), size=4)')
        made = self.pictures('''
            <picture id="{c}{n}" each="c: gold blue; n: 1..2"><use href="#dot" let="r={n}"/></picture>
            <picture id="Big" like="gold2" let="c=green" box="-2 -6 8 8" zoom="2" border="1 2" alias="/Other"/>''')
        self.assertEqual(len(made), 7)
        self.assertIn('r="2" fill="#1c5cb0"', made["Icon/blue2"].svg)
        for name in ("Icon/Big", "Other", "Made"):
            self.assertIn('r="2" fill="#2e7d22"', made[name].svg)
        big = made["Icon/Big"]
        self.assertEqual((big.size, big.pivot, big.border), ((16, 16), (0.25, 0.75), (2, 4, 2, 4)))
        self.assertEqual(made["Icon/gold1"].pivot, (0.5, 0.5))

    def test_mistakes_name_their_file(self):
        for body, message in [
            ('<picture id="a"><rect fill="gould"/></picture>', 'no colour "gould"'),
            ('<picture id="a"><rect fill="{c}"/></picture>', "{c} has no value"),
            ('<picture id="a"><use href="#b"/></picture>', 'no "#b"'),
            ('<picture id="a"><use href="a"/></picture>', "uses itself"),
            ('<picture id="a" like="a"/>', "no drawing"),
            ('<picture id="a"/><picture id="a"/>', "also in"),
            ('<picture id="a" boarder="2"/>', "unknown attributes boarder"),
            ('<icon id="a" glyph="firebal"/>', "near: fireball"),
            ("<picture", "line 1"),
        ]:
            with self.subTest(body), self.assertRaisesRegex(project.ContentError, f"sheet.svg.*{message}"):
                self.pictures(body)

    def test_a_step_runs_only_when_needed_and_cleans_up(self):
        def copy_all(context):
            for file in context.files("in/*"):
                context.write(file.name, file.read_bytes())

        step = SimpleNamespace(INPUTS=["in"], build=mock.Mock(side_effect=copy_all))
        self.write("in/a", "1")
        self.write("in/b", "2")
        self.run_step(step)
        self.write("elsewhere", "3")
        self.run_step(step)
        self.assertEqual(step.build.call_count, 1)

        (self.output / "a").unlink()
        self.run_step(step)
        (self.source / "in/b").unlink()
        self.run_step(step)
        self.assertEqual([file.name for file in self.output.glob("?")], ["a"])

    def test_built_pictures_are_checked(self):
        self.pictures('<picture id="Full"><rect width="8" height="8" fill="red"/></picture><picture id="Blank"/>')
        shutil.copy(project.ROOT / "content/fonts.json", self.source)
        self.run_step(pictures)
        self.assertTrue((self.output / project.ASSET_ROOT / "Icon/Full.png").exists())

        context = check.Context(self.source, self.output)
        self.assertEqual([row["opaque"] for row in context.pictures.values()], [True, False])
        for address in (f"{project.ASSET_ROOT}Icon/Full.png", "Later/Hero", "Icon/Typo"):
            context.require_picture(address, "HeroData.json", row="H1", field="Icon")
        self.assertEqual(
            context.errors,
            [
                'HeroData.json, row H1, field Icon: there is no picture "Later/Hero"',
                'HeroData.json, row H1, field Icon: there is no picture "Icon/Typo"',
            ],
        )


if __name__ == "__main__":
    unittest.main()


class PosesTest(unittest.TestCase):
    """A film of a figure must move as the game's rigs do."""

    def test_clips_inherit_and_their_curves_ease_between_keys(self):
        from art import poses
        sets = {"walk": {"Idle": {"length": 2, "body.y": [0, 10, 0], "head.angle": {"0": 0, "0.5": 40}},
                         "Ready": "Idle"},
                "swing": {"Idle": {"head.angle": {"0.5": 20, "1": 30}, "weapon.scale": 2}}}
        library = Path(self.enterContext(tempfile.TemporaryDirectory())) / "clips.json"
        library.write_text(json.dumps(sets))
        idle, ready = poses.clips(library, {"extends": ["walk", "swing"]}, ["Idle", "Ready"])
        self.assertEqual(idle.length, 2)
        moved = idle.moves(0.5)  # A quarter through: half way from the first key to the second.
        self.assertAlmostEqual(moved["body"]["y"], 5)
        self.assertAlmostEqual(moved["head"]["angle"], 10)  # The keys of both sets, merged.
        self.assertEqual((moved["weapon"]["scaleX"], moved["weapon"]["scaleY"]), (2, 2))
        self.assertAlmostEqual(idle.moves(5)["head"]["angle"], 30)
        self.assertEqual(ready.moves(0.5), moved)
        with self.assertRaises(project.ContentError):
            poses.clips(library, {"extends": "walk"}, ["Dance"])

    def test_parts_move_on_their_parents_with_y_up_and_turns_anticlockwise(self):
        from art import poses
        from types import SimpleNamespace as Part
        def placed(shape, at, turn, scale):
            return f"({getattr(shape, 'svg', shape)} at {at[0]:g},{at[1]:g} turn {turn:g} scale {scale[0]:g})"
        doll = SimpleNamespace(parts={
            "body": Part(drawing=SimpleNamespace(svg="b"), on="", at=(0, -9), turn=0, scale=1, hidden=False),
            "cape": Part(drawing=SimpleNamespace(svg="c"), on="body", at=(2, 0), turn=10, scale=1, hidden=True)})
        doll.layers = lambda: list(doll.parts.items())
        self.assertEqual(poses.posed(doll, {"body": {"y": 3}}, placed), [("(b at 0,-12 turn 0 scale 1)", 1)])
        shapes = poses.posed(doll, {"body": {"alpha": 0.5}, "cape": {"alpha": 1, "angle": 4}}, placed)
        self.assertEqual(shapes[1], ("((c at 2,0 turn 6 scale 1) at 0,-9 turn 0 scale 1)", 0.5))
