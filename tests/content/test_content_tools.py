"""The content build, the short form of pictures, and the frame of the content check."""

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

    def test_built_pictures_are_checked_and_pending_ones_do_not_fail(self):
        self.pictures('<picture id="Full"><rect width="8" height="8" fill="red"/></picture><picture id="Blank"/>')
        shutil.copy(project.ROOT / "content/fonts.json", self.source)
        self.run_step(pictures)
        self.assertTrue((self.output / project.ASSET_ROOT / "Icon/Full.png").exists())

        context = check.Context(self.source, self.output, ["picture:Later/*"])
        self.assertEqual([row["opaque"] for row in context.pictures.values()], [True, False])
        for address in (f"{project.ASSET_ROOT}Icon/Full.png", "Later/Hero", "Icon/Typo"):
            context.require_picture(address, "HeroData.json", row="H1", field="Icon")
        self.assertEqual(context.errors, ['HeroData.json, row H1, field Icon: there is no picture "Icon/Typo"'])
        self.assertEqual(len(context.pending), 1)


if __name__ == "__main__":
    unittest.main()
