"""The kings and queens, plain and in state, and the knights whom Aldric calls."""

from Figure._animals import *
from Figure._doll import *
from Figure._heads import *
from Figure._kit import *

# The glyph of each king's skill, and the colour that goes with the king.
SKILLS = {"11001": ("mounted-knight", "blue"), "11002": ("striking-arrows", "green"), "11003": ("log", "orange"),
          "11004": ("raise-zombie", "violet"), "11005": ("shield-reflect", "gold")}


def king(name, cloak):
    def register(make):
        return unit(name, looks=2)(lambda look: robed(make(look == 2), look == 2, cloak, light(SKILLS[name][1])))

    return register


def robed(doll, grand, cloak, shine):
    doll.add("cape", placed(cape(cloak, "gold.light" if grand else "white"), scale=1.15), "body", (0, -28))
    if grand:
        doll.paint("body", pauldrons("gold.light", 20, 1.3))
        rays = fanned(flat("M-5-30L0-68L5-30Z", shine), range(-90, 91, 30))
        doll.add("aura", [glow(0, 0, 62, shine), rays], "body", (0, -42))
    return doll


@king("11001", "blue.dark")
def aldric(grand):
    head = [grand and helm_wings(), face(stern=True), beard("wood"), moustache("wood.dark"), helm("steel"), crown(jewel="blue", y=-15)]
    return foot([tunic("blue", "gold"), puff(0, -26, 20, 5, "white")], head,
                held(sabre("gold.light" if grand else "steel.light"), size=1.15), hand(), reach=29)


@king("11002", "green.dark")
def rowan(grand):
    leaves = [feather(x, -15, turn, "green.light", 0.5) for x, turn in ((-12, -60), (14, 60), (-4, -25), (6, 25))]
    head = [long_hair("#b8482c"), placed(antlers("gold.light" if grand else BONE), scale=1.15 if grand else 1), face(lashes=True),
            fringe("#b8482c"), leaves, rod("M-25-13Q0-20 25-13", "gold.light", 3), gem(1, -16, 5, "green")]
    return foot(robe("green", "gold.light"), head, held(bow("gold.light" if grand else "wood", "green.light"), size=1.25), hand(),
                attack="shoot", reach=35)


@king("11003", "wood.dark")
def torvald(grand):
    logs = [[block(x - 5.5, top, 11, -10 - top, "wood", 2, 3), oval(x, top, 5.5, "wood.light", 3, 2.2)]
            for x, top in ((-22, -31), (22, -31), (-11, -38), (11, -38), (0, -45))]
    head = [face(), beard("#f7d570", 44), moustache("#fff2a8"), logs, block(-29, -18, 58, 8, "gold.light" if grand else "steel.dark", 3, 3)]
    body = [tunic("red", half=25), stroke("M-14-26V-14M-16-4V-1M16-26V-14M-20-18H20", "red.dark", 3.4), puff(0, -27, 25, 5, "paper")]
    return foot(body, head, held(axe("gold.light" if grand else "steel.light", 42, grand), size=1.15), hand(), reach=33)


@king("11004", "night")
def morwen(grand):
    pale = "#ece2f5"
    head = [long_hair("night"), spikes(BONE, (-52, 52, -26, 26, 0), 28 if grand else 20, 6), face(pale, lashes=True), fringe("night"),
            rod("M-24-14Q0-23 24-14", BONE, 4), placed(skull("violet.light"), at=(1, -21), scale=0.36)]
    staff = [rod("M0 20V-52Q2-66 16-60", "gold" if grand else "night.light", 3.6), lantern(16, -44, "violet.light")]
    return foot(robe("violet", "violet.light"), head, held(staff, by=pale), hand(pale), boot("night"), "cast", 30)


@king("11005", "orange")
def aurelio(grand):
    head = [star(0, -14, 50 if grand else 43, "gold.light", 12, 0.7, OUTLINE), face(BROWN_SKIN), beard("white", 34),
            dome("white", "gold"), gem(2, -19, 6, "orange")]
    return foot(robe("white", "gold"), head, held(shaft(26, "gold", 10), orb(0, -33, 9, "gold.light"), by=BROWN_SKIN),
                [oval(-4, 2, 18, "gold.light"), oval(-4, 2, 12, "#c8f0ff", ink=2, gloss=True), stroke("M-7 8L2-3", "white", 2.6)],
                attack="cast", reach=30)


@unit("RoyalKnight", looks=3)
def royal_knight(look):
    metal = ("steel.dark", "steel.light", "gold.light")[look - 1]
    steed = horse("wood", "night", saddle("blue") if look == 1 else barding("blue", metal), look > 1 and metal)
    return rider(steed, tunic("blue"), [plume("blue.light"), great_helm(metal, "white")], held(spear(metal, 56), by=metal),
                 kite_shield("blue", metal), "thrust")
