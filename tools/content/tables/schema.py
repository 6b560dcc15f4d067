"""The tables' columns and the game's vocabulary, read from the C++ headers so that they are stated only once."""

import re
from functools import cache

from project import ROOT

HEADERS = ROOT / "src/config"
SCALARS = {"std::string": str, "int": int, "float": float, "bool": bool}
NOT_LOADED = {"SummonGearLvData"}
TEXT_TABLES = ("LocalizationData", "Localization2Data")
SHARED_KEYS = {"LotteryData", "HolidayLevelData", "Holiday2LevelData"}

# What a row may say in English. It becomes the text <prefix>_<column>_<key> of the second text table.
ROW_TEXTS = {
    "CastleSkinData": ("CastleSkin", ["Name"]),
    "EntryData": ("Entry", ["Detail"]),
    "FunGearData": ("FunGear", ["name", "Info"]),
    "GameRuleData": ("GameRule", ["Statement"]),
    "HeadData": ("Head", ["Name", "Info"]),
    "HeroData": ("Hero", ["name", "Info", "SkillName", "Rank"]),
    "ItemData": ("Item", ["name", "Info", "Info2"]),
    "MonsterBookData": ("MonsterBook", ["Name", "Info", "Map"]),
    "RareData": ("Rare", ["ShowName"]),
    "RogueData": ("Rogue", ["ChineseName", "Info"]),
    "ShopData": ("Shop", ["Info"]),
    "StageData": ("Stage", ["Name"]),
    "StickerData": ("Strick", ["Name"]),
    "StoreData": ("Store", ["Info"]),
    "TaskTrackingIDData": ("TaskTrackingID", ["Info"]),
}
ROW_TEXT_PREFIXES = tuple(f"{prefix}_{column}_" for prefix, columns in ROW_TEXTS.values() for column in columns)


class Column:
    def __init__(self, cpp_type):
        item = cpp_type.removeprefix("std::vector<").removesuffix(">")
        self.is_list = item != cpp_type
        self.kind = SCALARS[item]

    def default(self):
        return [] if self.is_list else self.kind()

    def accepts(self, value):
        if self.is_list:
            return isinstance(value, (list, tuple)) and all(map(self._accepts_item, value))
        return self._accepts_item(value)

    def _accepts_item(self, value):
        if self.kind is float:
            return type(value) in (int, float) and abs(value) < 1e38
        return type(value) is self.kind and (self.kind is not int or abs(value) < 2**31)

    def __str__(self):
        name = {str: "text", int: "a whole number", float: "a number", bool: "true or false"}[self.kind]
        return f"a list, each item {name}" if self.is_list else name


@cache
def tables():
    """Each table's columns by name. The first column is the key."""
    code = "\n".join(file.read_text(encoding="utf-8") for file in sorted(HEADERS.glob("tables/*/*.h")))
    code = re.sub(r"//.*", "", code)
    structs = {name: rest for name, *rest in re.findall(r"^struct (\w+)(?: : (\w+))? \{(.*?)^\};", code, re.M | re.S)}
    aliases = dict(re.findall(r"^using (\w+) = (\w+);", code, re.M))

    def columns_of(name):
        base, body = structs[aliases.get(name, name)]
        columns = columns_of(base) if base else {}
        for cpp_type, names in re.findall(r"^\s*([\w:<>]+) ([^;()]+);", body, re.M):
            columns |= {field: Column(cpp_type) for field in re.findall(r"(?:^|,)\s*(\w+)", names)}
        return columns

    return {name: columns_of(name) for name in re.findall(r'[({]"(\w+Data)"', code) if name not in NOT_LOADED}


def key_column(table):
    return next(iter(tables()[table]))


@cache
def vocabulary(name):
    """The values of a namespace of constants, such as "UserItemType"."""
    return re.findall(r'\[\] = "(\w+)"', (HEADERS / f"vocabulary/{name}.h").read_text(encoding="utf-8"))
