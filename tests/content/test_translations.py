"""The check of translations, and the list of what a language lacks."""

import json
import os
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import build
import check
import project
import untranslated
from art import library, typefaces
from checks import texts
from tables import translations
from steps import pictures
from tables.sources import Content

LATIN = str(typefaces.from_system("NotoSans-Bold.ttf"))
THAI = str(typefaces.from_system("NotoSansThai-Bold.ttf"))
JAPANESE = str(typefaces.from_system("NotoSansCJK-Bold.ttc"))  # Its first face.
TWO_TRANSLATIONS = "ShopUI_001 = [F2]で[F1]を購入\nShopUI_002 = [color=#f57c1f]もっと[/color]"


class TranslationsTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = folder / "content", folder / "assets"
        self.write("tables/items.json", json.dumps({"ItemData": [{"ID": "Gem", "name": "Gem", "Type": "Currency"}]}))
        self.write("text/EN/shop.txt", "\n".join([
            "ShopUI_001 = Buy [F1] for [F2]",
            "ShopUI_002 = Get [color=#f57c1f]more[/color]!",
            "ShopUI_003 = Line one\\nLine two",
            "ShopUI_004 = Wave\\s",
            "ShopUI_005 = [F1]/[F2] 100%",
            "Image_ShopUI_006 = ShopUI_006",
        ]))
        self.fonts({"Latin": [LATIN], "Japanese": [LATIN, JAPANESE], "Thai": [LATIN, THAI]},
                   {"EN": "Latin", "JP": "Japanese", "TH": "Thai"})

    def write(self, name, text):
        (self.source / name).parent.mkdir(parents=True, exist_ok=True)
        (self.source / name).write_text(text, encoding="utf-8")

    def fonts(self, fonts, languages):
        self.write("fonts.json", json.dumps({"languages": languages}))
        self.output.mkdir(exist_ok=True)
        listing = {font: [{"file": file, "index": 0} for file in files] for font, files in fonts.items()}
        (self.output / "fonts.json").write_text(json.dumps(listing))

    def findings(self, strict=("EN",)):
        context = check.Context(self.source, self.output)
        with mock.patch.object(texts, "STRICT_LANGUAGES", list(strict)), mock.patch.object(texts, "ROOT", self.source):
            texts.check(context)
        return [finding.split("/content/", 1)[-1] for finding in context.errors]

    def test_what_a_translation_must_keep(self):
        shop = "text/JP/shop.txt, row"
        for line, expected in [
            ("ShopUI_001 = 【F2】で[F1]を購入", []),
            ("ShopUI_001 = [F1]を購入", [f"{shop} ShopUI_001: has other placeholders than the English text"]),
            ("ShopUI_002 = [color=#f57c1f]もっと[/color]", []),
            ("ShopUI_002 = [color=#2f8fe8]もっと[/color]",
             [f"{shop} ShopUI_002: has other markup than the English text"]),
            ("ShopUI_002 = [color=#f57c1f]もっと", [f"{shop} ShopUI_002: has markup that does not close"]),
            ("ShopUI_003 = 一行目", [f"{shop} ShopUI_003: has 0 line breaks where the English has 1"]),
            ("ShopUI_009 = 謎", [f"{shop} ShopUI_009: has no English text"]),
        ]:
            with self.subTest(line):
                self.write("text/JP/shop.txt", line)
                self.assertEqual(self.findings(), expected)

    def test_plural_choices_give_every_form_of_their_language(self):
        for language, line, expected in [
            ("FR", "ShopUI_001 = [F1] {F1|one:jour|other:jours} [F2]", []),
            ("RU", "ShopUI_001 = [F1] {F1|one:день|few:дня|many:дней} [F2]", []),
            ("RU", "ShopUI_001 = [F1] {F1|one:день|other:дней} [F2]",
             ["lacks the plural forms few, many in {F1|one:день|other:дней}"]),
            ("JP", "ShopUI_001 = [F1] {F1|one:日|other:日} [F2]", ["has plural forms that JP does not use: one"]),
            ("DE", "ShopUI_001 = [F1] {F1|one:Tag|Tage} [F2]", ["has a plural form without its name in {F1|one:Tag|Tage}"]),
        ]:
            with self.subTest(line):
                self.write(f"text/{language}/shop.txt", line)
                row = f"text/{language}/shop.txt, row ShopUI_001: "
                self.assertEqual(self.findings(), [row + fault for fault in expected])
                (self.source / f"text/{language}/shop.txt").unlink()

    def test_a_translation_lives_in_the_file_of_its_english(self):
        self.write("text/JP/common.txt", "ShopUI_004 = ウェーブ\\s\nItem_name_Gem = ジェム")
        self.assertEqual(self.findings(), [
            "text/JP/common.txt, row ShopUI_004: belongs in JP/shop.txt",
            "text/JP/common.txt, row Item_name_Gem: belongs in JP/tables.txt",
        ])

    def test_only_a_strict_language_must_be_complete(self):
        self.write("text/JP/shop.txt", TWO_TRANSLATIONS)
        self.write("text/JP/tables.txt", "Item_name_Gem = ジェム")
        self.assertEqual(self.findings(), [])
        self.assertEqual(self.findings(strict=["EN", "JP"]), [
            "text/JP/shop.txt, row ShopUI_003: has no translation of the English in shop.txt",
            "text/JP/shop.txt, row ShopUI_004: has no translation of the English in shop.txt",
            "text/JP/glossary.md: is missing: a complete language has a glossary",
        ])

    def test_every_character_has_a_glyph_in_the_languages_font(self):
        self.write("text/TH/shop.txt", "ShopUI_004 = คลื่น\\s")
        self.write("text/JP/shop.txt", "ShopUI_004 = คลื่น\\s")
        findings = self.findings()
        self.assertEqual(len(findings), 1)
        self.assertRegex(findings[0], r"^text/JP/shop.txt, row ShopUI_004: .* Japanese cannot draw: ค \(U\+0E04\)")

        self.fonts({"Latin": [LATIN]}, {"TH": "Thai"})
        self.assertEqual(self.findings(), ["fonts.json: TH is to use the unknown font Thai"])

    def test_the_list_of_what_a_language_lacks(self):
        self.write("text/JP/shop.txt", TWO_TRANSLATIONS)
        lacks = translations.lacks(Content(check.Context(self.source, self.output)), "JP")
        self.assertEqual(untranslated.listing(lacks, "JP"), [
            "## content/text/JP/shop.txt",
            "# from content/text/EN/shop.txt".replace("content/", f"{self.source}/", 1),
            "ShopUI_003 = Line one\\nLine two",
            "ShopUI_004 = Wave\\s",
            "",
            "## content/text/JP/tables.txt",
            f"# from {self.source}/tables/items.json",
            "Item_name_Gem = Gem",
            "",
        ])

    def test_written_texts_read_back_the_same(self):
        for text in ["Wave ", "  two\nlines ", " ", "plain"]:
            self.write("text/EN/shop.txt", f"ShopUI_001 = {translations.written(text)}")
            self.assertEqual(Content(check.Context(self.source, self.output)).texts["ShopUI_001"]["EN"], text)


    def test_lettered_pictures_are_drawn_in_each_language_that_translates_them(self):
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.source.parent / "cache")))
        shutil.copy(project.ROOT / "content/fonts.json", self.source)
        self.write("art/Icon/PictureText/EN/results.svg", """<svg box="-100 -30 200 60">
            <picture id="Won"><label text="{PictureText_Won}"/></picture>
            <picture id="Lost"><label text="{PictureText_Lost}"/></picture></svg>""")
        self.write("text/EN/pictures.txt", "PictureText_Won = VICTORY!\nPictureText_Lost = DEFEAT")
        self.write("text/JP/pictures.txt", "PictureText_Won = 勝利！")
        self.write("text/KR/pictures.txt", "")
        build.run_step("pictures", pictures, build.Context(self.source, self.output), 0)

        drawn = {row["name"]: row for row in project.read_json(self.output / "pictures.json")["pictures"]}
        lettering = "Icon/PictureText/"
        self.assertEqual(sorted(drawn), [f"{lettering}EN/Lost", f"{lettering}EN/Won", f"{lettering}JP/Won"])
        self.assertNotEqual(drawn[f"{lettering}JP/Won"]["digest"], drawn[f"{lettering}EN/Won"]["digest"])
        japanese = pictures.translated_lettering(build.Context(self.source, self.output), library)
        self.assertIn("Noto Sans CJK JP", japanese[0].svg)


if __name__ == "__main__":
    unittest.main()
