"""The album's pictures: each sticker is a glyph on a disc, and a series' cover shows its rarest."""

from art.draw import *

BOX = (-72, -72, 144, 144)

# glyph:colour of the six stickers.
SERIES = {
    "S11": "gladius:steel round-shield:blue visored-helm:steel crossbow:wood warhammer:orange winged-sword:gold",
    "S12": "bread:wood cheese-wedge:gold cooking-pot:steel chicken-leg:orange honey-jar:gold cake-slice:red",
    "S13": "spanner:steel oil-can:red spring:green anvil:steel pocket-watch:gold big-gear:orange",
    "S14": "torch:orange ringing-bell:gold keyring:steel spyglass:blue watchtower:wood owl:violet",
    "S21": "acorn:wood spotted-mushroom:red oak-leaf:green fox:orange deer:wood holy-oak:green",
    "S22": "cactus:green scorpion:red camel:wood oasis:green gold-scarab:blue egyptian-pyramids:gold",
    "S23": "snowflake-2:blue pine-tree:green snowman:steel wolf-howl:steel crystal-cluster:blue mammoth:wood",
    "S24": "campfire:orange bat:violet salamander:red smoking-volcano:orange dinosaur-egg:green condor-emblem:red",
    "S31": "quill-ink:blue candle-holder:gold tied-scroll:wood spell-book:red hourglass:gold crystal-ball:violet",
    "S32": "herbs-bundle:green pestle-mortar:steel round-bottom-flask:blue cauldron:violet heart-bottle:red rune-stone:orange",
    "S33": "moon:gold compass:red telescope:steel ringed-planet:orange comet-spark:blue eclipse:gold",
    "S34": "frog:green cat:night raven:night snake:green griffin-symbol:gold unicorn:violet",
    "S41": "ring:gold cape:red jeweled-chalice:gold winged-scepter:blue stone-throne:red crown:gold",
    "S42": "knight-banner:blue horseshoe:steel archery-target:red mounted-knight:steel horse-head:wood trophy-cup:gold",
    "S43": "grapes:violet drum:red banjo:wood jester-hat:green carnival-mask:violet firework-rocket:red",
    "S44": "two-coins:orange scales:gold padlock:steel gold-bar:gold pearl-necklace:violet cut-diamond:blue",
}


def emblem(sticker, size):
    name, colour = sticker.split(":")
    return glyph(name, size, fill=f"down({colour}.light {colour})", outline=4)


def cover(sticker):
    leaves = [rect(-48, -58, 96, 116, fill, 12, ink=3, turn=turn) for fill, turn in (("steel.light", -14), ("white", 12), ("paper", 0))]
    return group(leaves, emblem(sticker, 80))


def pictures(sheet):
    for series, names in SERIES.items():
        stickers = names.split()
        for place, sticker in enumerate(stickers, 1):
            disc = [circle(0, 4, 66, "ink", opacity=0.3), circle(0, 0, 66, "white"), circle(0, 0, 58, "paper")]
            sheet.add(f"{series}{place:02}", disc, group(emblem(sticker, 96), turn=6 if place % 2 else -6), box=BOX)
        sheet.add(f"{series}00", cover(stickers[-1]), box=BOX)
