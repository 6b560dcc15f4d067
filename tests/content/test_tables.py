"""The content build's tables step and the checks of tables and texts, run on small content folders."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import build
import check
from checks import tables as table_check
from checks import texts as text_check
from project import ASSET_ROOT, ContentError
from steps import tables as table_step
from tables.demands import content_of


class TablesTest(unittest.TestCase):
    def folder_with(self, files):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in files.items():
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / name).write_text(text if isinstance(text, str) else json.dumps(text), encoding="utf-8")
        return folder

    def built(self, files):
        folder = self.folder_with(files)
        table_step.build(build.Context(folder, folder / "out"))
        made = (folder / "out" / ASSET_ROOT / "MyData").iterdir()
        return {file.stem: json.loads(file.read_text(encoding="utf-8"))[f"{file.stem}List"] for file in made}

    def test_gathers_rows_and_texts_from_all_files(self):
        archer = {"ID": "1", "Hp": 5, "Atk": 0, "Info": "Shoots"}
        tables = self.built({
            "tables/a.json": {"HeroData": [archer, {"ID": "1-4", "like": "1", "Hp": 9, "Info": ""}]},
            "tables/0.py": "def tables(out):\n  out.add('HeroData', ID='2', Hp=2 * out.find('HeroData', '1').Hp)",
            "text/EN/a.txt": "# Remark\nTip_1 = a = b\\n[F1]\\s\n",
            "text/FR/a.txt": "Hero_Info_1 = Tire\n",
        })
        self.assertEqual(len(tables), 49)
        self.assertEqual(tables["HeroData"], [{"ID": "1", "Hp": 5}, {"ID": "1-4", "Hp": 9}, {"ID": "2", "Hp": 10}])
        self.assertEqual(tables["LocalizationData"], [{"code": "Tip_1", "EN": "a = b\n[F1] "}])
        self.assertEqual(tables["Localization2Data"], [{"code": "Hero_Info_1", "EN": "Shoots", "FR": "Tire"}])

    def test_names_the_place_of_a_mistake(self):
        for name, text, message in [
            ("tables/a.json", '{"HeroData": [', "a.json: .*line 1"),
            ("tables/a.json", '{"HeroData": [{"ID": "1", "Hp": 1, "Hp": 2}]}', 'a.json: "Hp" is given twice'),
            ("tables/a.json", {"Heroes": [{"ID": "1"}]}, 'a.json: there is no table "Heroes"'),
            ("tables/a.json", {"HeroData": [{"ID": "1", "rare": 1.5}]}, 'a.json: HeroData row "1", field rare: expected'),
            ("tables/a.json", {"HeroData": [{"ID": "1", "HP": 1}]}, 'row "1", field HP: there is no such column'),
            ("tables/a.json", {"HeroData": [{"ID": "1"}, {"ID": "1"}]}, 'row "1", field ID: .* has the same key'),
            ("text/EN/a.txt", "A = 1\nno key here", "a.txt: line 2"),
            ("text/EN/a.txt", "A = 1\nA = 2", 'a.txt: the text "A" is already'),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, message):
                self.built({name: text})

    def test_check_finds_broken_references(self):
        rewards = ["Gem_5", "Hero_1_1", "KingSplinter_2_1", "Gems_5", "Hero_7_1", "RandomHero_3", "Sticker_s_1"]
        folder = self.folder_with({
            "tables/a.json": {"HeroData": [{"ID": "1", "Skills": ["Zap"]}], "ShopData": [{"ID": "1_1", "Reward": rewards}]},
            "text/EN/a.txt": "A = [F1] left",
            "text/DE/a.txt": "A = noch [F2]",
        })
        context = check.Context(folder, folder)
        table_check.check(context)
        text_check.check_translations(context, content_of(context))

        self.assertEqual([error.split(", ", 1)[1] for error in context.errors], [
            'row 1_1, field ShopData.Reward: "Gems_5" does not begin with an item type',
            'row 1_1, field ShopData.Reward: there is no HeroData "7"',
            'row 1_1, field ShopData.Reward: "RandomHero_3" is not of the form RandomHero_rarity_count',
            'row 1_1, field ShopData.Reward: there is no StickerData "s"',
            'row 1, field HeroData.Skills: there is no EnemySkillData "Zap"',
            "row A: has other placeholders than the English text",
        ])
