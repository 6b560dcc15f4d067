"""The heroes. Looks 1 to 3 come with levels; 4 to 6 are the ultimate form."""

from Figure._animals import *
from Figure._doll import *
from Figure._heads import *
from Figure._kit import *


class Rank:
    """What a look brings to any hero."""

    def __init__(self, look):
        self.look = look
        self.ultimate = look > 3
        self.gilded = look in (3, 5, 6)
        self.metal = "gold.light" if self.gilded else "steel.light" if self.ultimate else "steel"
        self.trim = None if look == 1 else "white" if self.gilded else "gold.light"
        self.blade = ("steel.light", "#bfeaff", "gold.light", "#bfeaff", "#fff2a8", "white")[look - 1]
        self.weapon = (1, 1.1, 1.16, 1.2, 1.26, 1.32)[look - 1]


def hero(name, color, shine):
    """Registers a hero whose cape has that colour, and whose highest looks shine in the other."""
    def register(make):
        return unit(name, looks=6)(lambda look: promoted(make(Rank(look)), Rank(look), color, shine))

    return register


def promoted(doll, rank, color, shine):
    half, neck = doll.parts["weapon"].at[0] - 7, doll.parts["head"].at[1]
    if rank.look > 1:
        shoulders = pauldrons(rank.metal, half, 1.25 if rank.ultimate else 0.8)
        doll.paint("body", placed(rank.ultimate and breastplate(rank.metal, shine), shoulders, at=(0, neck + 27)))
    if rank.ultimate:
        worn = doll.parts["cape"].drawing if "cape" in doll.parts else None
        doll.add("cape", [placed(cape(color, "gold.light"), scale=(half / 17, neck / -27)), worn], "body", (0, neck))
    if rank.look >= 5:
        sparks = [star(x, y, size, "white", 4, 0.35, ink=0) for x, y, size in ((-44, -22, 7), (46, -34, 6), (-36, -50, 4))]
        doll.add("aura", [glow(0, -6, 58, shine), rank.look == 6 and wings_of_light(shine), sparks], "body", (0, neck))
    if rank.look == 6:
        top = max(bounds(doll.parts["head"].drawing)[1], -76)
        doll.add("halo", [glow(0, -4, 20, "gold.light"), solid("M-13 0L-17-13L-7-7L0-17L7-7L17-13L13 0Q0 3-13 0Z", "#fff2a8", 2.4)],
                 "head", (0, top))
    return doll


def breastplate(metal, jewel):
    return [solid("M-14-28H16V-15Q2-5-14-15Z", metal, 2.8), gem(2, -16, 4.2, jewel)]


def wings_of_light(color):
    outline = "M14 6Q26-30 62-40Q64-26 54-18L62-17Q58-5 47-2L53 2Q40 16 14 6Z"
    return mirrored(flat(outline, "white", 0.9), stroke(outline, color, 3))


@hero("10001", "blue.dark", "blue.light")
def shieldbearer(rank):
    head = [rank.ultimate and plume("blue.light", 1.1), face(stern=True), dome(rank.metal),
            solid("M-38-4L-28-15H28L38-4Q0-9-38-4Z", rank.metal), block(-3, -36, 7, 22, rank.trim or "steel.dark", 3, 2.6)]
    tower = [solid("M-18-24Q0-32 18-24V16Q0 28-18 16Z", rank.metal), flat("M-12-20Q0-25 12-20V13Q0 21-12 13Z", "blue"),
             solid("M-7 9V-13H-3V-9H3V-13H7V9Z", rank.trim or "white", 2)]
    mace = [shaft(22, below=8), star(0, -27, 13, rank.metal, 8, 0.68, 3)]
    return foot(tunic("blue", half=23), head, held(mace, size=rank.weapon), placed(tower, at=(-4, 3), scale=0.95),
                attack="bash", reach=28)


@hero("10002", "red", "red.light")
def swordsman(rank):
    head = [plume("red", 1.3 if rank.ultimate else 1), rank.ultimate and helm_wings(rank.metal), face(),
            solid("M-16-8H26L20 0L13-5L7 0L0-5L-8 0Z", "wood", 2.4), helm(rank.metal, rank.trim)]
    blade = held(sword(rank.blade, half=7.5 if rank.ultimate else 5.5), size=rank.weapon)
    doll = foot([tunic("paper", "red.dark"), collar("red")], head, blade, round_shield("red", rank.metal, 13))
    return doll.add("cape", scarf("red", 0.85), "body", (0, -26))


@hero("10003", "green.dark", "green.light")
def archer(rank):
    plumes = [feather(10, -28, 42, rank.trim or "red"), rank.ultimate and feather(6, -30, 10, "red", 1.1)]
    head = [face(lashes=True), fringe("orange"), plumes, hood("#1f9a68" if rank.ultimate else "green"), braid("orange"),
            rank.trim and stroke("M-23 8Q-23-13 3-14Q26-13 28 4", "gold.light", 3)]
    longbow = held(bow("gold.light" if rank.gilded else "wood.light", rank.trim and "green.light"), size=rank.weapon)
    return foot(tunic("#1f9a68" if rank.ultimate else "green"), head, longbow, hand(), attack="shoot", reach=33).add("cape", quiver("white"), "body", (0, -27))


@hero("10004", "orange.dark", "orange.light")
def javelineer(rank):
    bronze = "gold.light" if rank.gilded else "#d9913f"
    crest = placed(solid("M-26 8L-38 2Q-32-26 0-26Q22-26 28-10L16 2Z", "white" if rank.ultimate else "red"),
                   stroke("M-22-2L-28-8M-10-8L-14-18M2-8V-20M12-6L17-15", "red.dark", 2), at=(0, -28), scale=rank.weapon)
    head = [crest, face(TAN, stern=True), helm(bronze, rank.trim), solid("M1-8H7L4 8Z", bronze, 2.4)]
    body = [tunic(TAN, half=17), solid("M-13-29H-3L17-10L18 1H-18Z", "white", 3), stroke("M-15-3H15", "red", 3)]
    spares = [placed(spear(rank.blade, 30), at=(-16, 10), turn=turn, scale=0.85) for turn in (-52, -32)]
    doll = foot(body, head, held(spear(rank.blade), by=TAN, size=rank.weapon), hand(TAN), boot(bronze))
    return doll.add("cape", spares, "body", (0, -27))


@hero("10005", "night", "violet.light")
def shadow(rank):
    cloth = "night.light" if rank.ultimate else "violet.dark"
    head = [solid("M-6-24Q-6-50-26-44Q-44-36-38-12Q-30-32-16-22Z", "night", gloss=True), rank.ultimate and horns(rank.metal, 0.7),
            face(lashes=True), fringe("night"), veil("violet"), block(-28, -17, 56, 8, "violet", 3, 2.6),
            block(-4, -19, 17, 11, rank.metal, 3, 2.4)]
    blade = [star(4, -12, 17 * rank.weapon, rank.blade, 4, 0.36, 3), dot(4, -12, 2.6, "ink"), hand()]
    doll = foot([tunic(cloth, "violet.light", half=17), collar("violet")], head, blade, hand(), boot("night"), "punch")
    return doll.add("cape", scarf("violet.light", 1.15), "body", (0, -26))


@hero("10006", "#3f6f8f", "blue.light")
def axeman(rank):
    head = [horns("gold.light" if rank.gilded else BONE, 1.3 if rank.ultimate else 1), face(), beard("orange", 44),
            moustache("orange.light"), dome(rank.metal, rank.trim or "wood")]
    blade = held(axe(rank.blade if rank.trim else "steel", double=rank.ultimate), size=rank.weapon * 0.92)
    return foot([tunic("#3f6f8f", half=24), puff(0, -24, 24, 6, "wood.light")], head, blade,
                placed(blade, at=(-5, 0), turn=-22, scale=(-0.9, 0.9)), reach=30)


@hero("10007", "blue", "blue.light")
def lancer(rank):
    pony = horse("white", "blue.light" if rank.ultimate else "wood.light",
                 barding("blue", rank.metal) if rank.ultimate else saddle("blue"), rank.trim and rank.metal)
    head = [solid("M-20-14Q-46-14-44 22Q-30 14-22 2Z", "gold.light"), face(lashes=True), fringe("gold.light"),
            feather(-4, -28, -30, "blue.light", rank.weapon), placed(dome(rank.metal, rank.trim or "blue"), at=(0, -3))]
    lance = [solid("M0-68L24-58L1-50Z", "blue.light", 2.6), shaft(10), solid("M-7-8L0-80L7-8Z", rank.blade, 3),
             block(-10, -11, 20, 6, "blue", 3, 2.6)]
    return rider(pony, tunic("blue"), head, placed(held(lance), turn=8), kite_shield("blue", rank.metal), "thrust")


@hero("10008", "orange", "orange.light")
def fire_mage(rank):
    plumes = rank.ultimate and [feather(-12, -20, turn, color, 1.2) for turn, color in ((-72, "orange"), (-45, "gold.light"))]
    head = [long_hair("#5a2d3c"), face(lashes=True), fringe("#5a2d3c"), plumes, wizard_hat("red", rank.trim or "orange"),
            rank.trim and star(2, -33, 7, ink=2)]
    staff = [shaft(34, "gold" if rank.gilded else "wood.dark", 20), glow(0, -50, 22, "orange.light"),
             flame(0, -36, 0.9 * rank.weapon), block(-7, -38, 14, 6, rank.metal, 3, 2.6)]
    return foot(robe("red", rank.trim or "orange.light"), head, held(staff), hand(), attack="cast", reach=29)


@hero("10009", "#17787c", "#6ff0d8")
def arbalist(rank):
    teal = "#26b0aa"
    head = [face(), moustache("wood.dark"), feather(-12, -22, -58, rank.trim or "white", 1.3),
            rank.ultimate and feather(-8, -26, -26, "red", 1.2), solid("M-20-14Q-20-38 2-37Q22-36 21-14Z", teal),
            solid("M-42-18Q0-24 44-16Q34-2 0-7Q-30-4-42-18Z", teal), gem(-12, -22, 4.5, rank.metal)]
    bolts = fanned([stroke("M0 0H30", width=3), solid("M28-4L38 0L28 4Z", rank.blade, 2)], (-17, 0, 17), (0, -5))
    crossbow = [stroke("M14-25L-4-5L14 15", "paper", 1.6), block(-14, -9, 38, 9, "wood"),
                rod("M14-25Q30-5 14 15", rank.metal, 3.6), bolts]
    return foot(tunic(teal), head, placed(held(crossbow, size=rank.weapon * 0.9), turn=-20), hand(), attack="shoot", reach=22)


@hero("10010", "red.dark", "orange.light")
def ram_rider(rank):
    head = [rank.ultimate and spikes(rank.metal, (-45, 45), 24), face(stern=True), beard("#4a3a48", 42),
            oval(4, 11, 5, "#f5a98a", ink=2.2), block(-1, 30, 10, 6, "gold.light", 2, 2), spikes(rank.metal, [0], 24),
            dome(rank.metal, rank.trim or "red.dark")]
    mount = ram(rank.metal if rank.look > 2 else "wood.light", saddle("red.dark"))
    return rider(mount, tunic("red.dark", half=22), head, held(hammer(rank.metal, rank.trim or "wood.dark", 40), size=rank.weapon), hand())


@hero("10011", "red.dark", "orange.light")
def ironclad(rank):
    trim = rank.trim or "#d9793f"
    rivets = [dot(x, y, 1.8, "ink") for x, y in ((-22, -24), (-21, -10), (-13, -1), (19, -2), (25, -12))]
    body = [oval(0, -21, 31, rank.metal, 26), rivets, oval(4, -12, 11, "orange.light", 9), stroke("M0-19V-5M8-19V-5", width=2.6)]
    turret = solid("M-20-6V-24H-11V-17H-4V-24H5V-17H12V-24H21V-6Z", "steel.dark")
    head = [puff(-30, -34, 7, 5, "white", 6), block(-31, -18, 11, 34, "steel.dark"), block(-34, -23, 17, 7, trim, 2, 3),
            rank.ultimate and turret, solid("M-24 20Q-26-14 1-14Q27-14 25 20Q0 27-24 20Z", rank.metal),
            block(-14, 1, 36, 11, "night.dark", 5, 2), lit_eyes("gold.light", 6), block(-3, -17, 8, 13, trim, 3, 2.6)]
    piston = [block(-12, -5, 14, 10, "steel.dark"), block(-2, -12, 22, 24, trim, 7), stroke("M12-4H19M12 4H19", width=2.2)]
    return machine(body, head, placed(piston, turn=-10), placed(piston, at=(-4, 2), turn=100), boot("steel.dark"), "punch", 32, (0, -36))


@hero("10012", "white", "gold.light")
def paladin(rank):
    steed = horse("#d8a56c", "white", barding("white", "gold"), rank.metal)
    head = [long_hair("#fff2a8"), placed(helm_wings(), scale=rank.weapon), face(lashes=True), fringe("#fff2a8"),
            placed(dome("gold.light" if rank.gilded else "white", "gold"), at=(0, -3)), gem(3, -13, 4.5, "blue.light")]
    flag = placed(banner("orange" if rank.ultimate else "white", "gold.light" if rank.ultimate else "gold"),
                  spear(rank.blade, 62, "gold"), scale=1.15)
    return rider(steed, tunic("white", "gold"), head, held(flag), [kite_shield("white", "gold.light"), star(0, 0, 7, "gold", 8, ink=0)])


@hero("10013", "night.light", "green.light")
def alchemist(rank):
    goggles = [[oval(x, 2, 9.5, "gold" if rank.trim else "wood", ink=2.6), oval(x, 2, 5.5, "#c6f58a", ink=1.6, gloss=True)] for x in (-7, 14)]
    if rank.ultimate:
        head = [oval(0, 0, 27, "night.light", 25), goggles, solid("M0 11Q24 4 46 28Q18 28 0 22Z", BONE, 3), brim("night"),
                solid("M-19-15L-22-40H20L18-15Z", "night"), stroke("M-17-20H16", rank.metal, 5)]
    else:
        head = [puff(-1, -12, 29, 17, "#b9503c", 9), placed(face(), at=(0, 2), scale=(1, 0.92)), stroke("M-26 1H26", "wood.dark", 5), goggles]
    flask = [solid("M-4-34H4V-26Q16-20 14-10Q12 0 0 0Q-12 0-14-10Q-16-20-4-26Z", "green.light", 3, gloss=True),
             block(-6, -37, 12, 5, rank.metal, 2, 2.4), gem(4, -45, 3.5, "green.light"), gem(-3, -53, 2.4, "green.light")]
    body = [tunic("paper"), solid("M-9-26H12L15 3H-12Z", "green", 2.8), block(-4, -12, 11, 8, "green.dark", 2, 2)]
    return foot(body, head, held(flask, by="wood.light", size=rank.weapon * 0.9), hand("wood.light"), reach=29)


@hero("10014", "red", "orange.light")
def brawler(rank):
    head = [oval(-26, 6, 6, TAN), face(TAN, stern=True), dot(-9, -16, 8, "white", 4, 0.6), moustache("night"),
            rank.trim and [solid("M-24-10L-42-16L-37-6L-42 3Z", "red", 2.6), solid("M-25-13Q0-19 25-13L27-6Q0-11-27-6Z", "red", 2.6)]]
    body = [belly("white", radius=27), solid("M-26-10Q0-4 26-10Q22 5 0 5Q-22 5-26-10Z", "blue.dark", 3),
            stroke("M-11-30V-9M14-30V-9", "red", 4.5), rank.trim and oval(2, -4, 7, "gold.light", 5.5, 2.4)]
    knuckles = fist(rank.metal if rank.look > 2 else TAN, 11 * rank.weapon)
    keg = [solid("M-14-18H14Q23 0 14 18H-14Q-23 0-14-18Z", "wood.light"), stroke("M-16-10H16M-16 10H16", "steel.dark", 4)]
    return foot(body, head, knuckles, knuckles, attack="punch", reach=31).add("load", keg, "body", (-31, -42), turn=55, hidden=True)


def boulder_giant(stone, seam, brow=None):
    """A walking heap of rocks, lit from within."""
    body = [solid("M-22 2L-33-22L-24-44H22L34-24L23 2Z", stone), stroke("M3-27L-5-17L3-7L11-17ZM-24-26L-16-20L-18-10", seam, 3.2)]
    head = [solid("M-20 20L-24-2L-12-16H14L25-4L22 20Z", stone), mirrored(flat("M-17-1L0 4L-2 11H-14Z", "ink"), about=3),
            lit_eyes(seam, 6), brow, solid("M-24 14L-14 17L-8 13L0 17L8 13L16 17L26 13L21 28H-18Z", light(stone), 3)]
    limb = [solid("M-10-28L6-31L13-16L6-4H-9L-14-16Z", stone), solid("M-11-6H11L17 8L10 19H-9L-15 8Z", stone),
            stroke("M-6 4L1 8L8 3", seam, 2.6)]
    return foot(body, head, placed(limb, turn=-24), placed(limb, at=(-6, 0), turn=6, scale=(-1, 1)),
                solid("M-9-3H8L11 12H-10Z", dark(stone)), "slam", 35, (2, -38))


@hero("10015", "green.dark", "blue.light")
def golem(rank):
    crystal = "gold.light" if rank.gilded else "blue.light"
    crystals = rank.trim and placed(spikes(crystal, (-38, 38, 0) if rank.ultimate else (-20, 14), 18 * rank.weapon, 6, 12), at=(0, -3))
    moss = [crystals, solid("M-24-2L-13-18H14L22-9Q14-4 8-9Q2-2-5-8Q-12 0-24-2Z", "green", 2.8)]
    return boulder_giant("#9aa3b0", "blue.light", moss).paint("weapon", puff(-8, -27, 8, 2, "green", 6)).sized(1.1)


@hero("10016", "blue", "blue.light")
def stormcaller(rank):
    hair = solid("M-26 10L-42 0L-32-8L-46-26L-28-26L-30-48L-13-37L-3-58L8-37L26-50L25-28L42-26L30-10L38 0L26 8Z", "#eef6ff")
    bolt = solid("M5-26L-3-13H3L0-3L11-17H5L9-26Z", "gold.light", 2)
    head = [placed(hair, scale=1.1 if rank.ultimate else 0.95), face("#c98a5e", lashes=True), fringe("#eef6ff"),
            rank.trim and [stroke("M-24-12Q2-20 25-12", "gold", 3.6), bolt]]
    staff = [shaft(40, "night.light", 20), [block(-7, y, 14, 5, "gold.light" if rank.gilded else "#e0854a", 2.5, 2.2) for y in (-24, -30, -36)],
             orb(0, -48, 8 * rank.weapon, "blue.light"), stroke("M10-56L17-60L15-52L22-54M-9-57L-13-65L-7-63L-8-70", "gold.light", 2.4)]
    return foot(robe("#27409a", rank.trim or "blue.light"), head, held(staff, by="#c98a5e"), hand("#c98a5e"), attack="cast", reach=31)


@hero("10017", "blue.dark", "orange.light")
def mammoth_rider(rank):
    mount = mammoth("gold.light" if rank.gilded else BONE, saddle("red" if rank.ultimate else "blue"), rank.trim and rank.metal)
    head = [rank.ultimate and antlers(rank.metal), mirrored(oval(20, -27, 9, "blue")), puff(0, 0, 31, 29, "paper", 12),
            placed(face(), placed(fringe("night"), at=(0, 1), scale=0.9), at=(1, 2), scale=0.86)]
    return rider(mount, tunic("blue", "paper"), head, held(spear(rank.blade, 40)), hand(), scale=0.7).sized(1)


@unit("HawkSpirit")
def hawk_spirit():
    plumage = "#a6f0b4"
    wing = solid("M6 6Q4-26-26-36Q-28-26-22-22L-32-20Q-28-10-20-8L-26-3Q-12 10 6 6Z", plumage)
    body = [solid("M-12-14L-36-8L-28-4L-32 4L-8-4Z", "green"), oval(0, -13, 18, plumage, 13)]
    head = [solid("M10 4Q26 2 24 18L10 14Z", "gold.light", 3), oval(0, 8, 14, "white"), eye(5, 7, "gold.light")]
    return flier(body, head, wings=wing, attack="bite", neck=(14, -12)).sized(0.75)
