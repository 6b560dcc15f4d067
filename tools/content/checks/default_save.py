"""The save that a new player starts with is one that the game can play."""

import json

from project import ROOT
from tables.demands import content_of
from tables.sources import DEFAULT_SAVE

FILE = ROOT / "content" / "tables" / DEFAULT_SAVE
SEATS = 5
GEAR_SLOTS = 4
ITEM_TABLES = {"Hero": "HeroData", "King": "HeroData", "FunGear": "FunGearData"}


def check(context):
    content = content_of(context)
    save = json.loads(FILE.read_text(encoding="utf-8"))
    owned = {item["uuid"] for item in save["itemList"]}

    def require_row(table, key):
        if not content.find(table, key):
            context.missing(table, key, FILE)

    def require_slots(name, slots, count):
        if len(slots) != count or not set(slots) <= owned | {"", "Lock"}:
            context.error(FILE, f"needs {count} slots, each empty, locked or something owned", row=name)

    for item in save["itemList"]:
        require_row(ITEM_TABLES.get(item["type"], "ItemData"), item["tableID"])
    for campaign in ("levelProgress", "levelProgress2", "levelProgress3"):
        for stage in save[campaign]["unLockLevels"]:
            require_row("StageData", stage)
    if "Energy" not in owned:
        context.error(FILE, "has no Energy entry", row="itemList")
    require_slots("heroGroup", save["heroGroup"]["groups"][0].split("|"), SEATS)
    require_slots("funGear", save["funGear"]["battleFunGears"], GEAR_SLOTS)
