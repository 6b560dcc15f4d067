"""The enemies of the barrows, the peaks and the coast."""

from Figure._animals import *
from Figure._doll import *
from Figure._heads import *
from Figure._heroes import boulder_giant
from Figure._kit import *

GHOST = "#6fe0d0"
CHAR = "#665a70"
CORAL = "#ff8fa0"
SHIN = rod("M0-2V9H6", BONE, 3.6)


def wisp(color):
    """A body that trails away to nothing."""
    return solid("M-16-29H16Q24-4 6 8Q-8 18-30 12Q-16 8-18 0L-28-2Q-16-10-16-29Z", color)


@unit("20501")
def rattling_reaper():
    scythe = [shaft(54, "wood.dark", 20), solid("M-4-58Q26-68 42-36Q22-50-2-46Z", "steel.light", 3)]
    return foot(rags("night.light"), [skull("red.light"), hood("night.light")], held(scythe, by=BONE), hand(BONE), SHIN, reach=28).sized(0.95)


@unit("20503")
def bone_archer():
    head = [placed(shaft(26, below=0), feather(0, -18, 0, "violet", 0.6), at=(-10, -16), turn=-40), skull(), stroke("M8-24L5-16L10-12", width=2)]
    return foot(ribs(), head, held(bow(BONE, "violet"), by=BONE), hand(BONE), SHIN, "shoot", 32).sized(0.9)


@unit("20507")
def grave_knight():
    steed = horse(BONE, GHOST, [stroke("M10-11V11M18-8V8", width=3), saddle("violet.dark", GHOST)], iris=GHOST)
    return rider(steed, [tunic("night"), pauldrons("night.light")], [horns("steel.dark", 0.8), great_helm("night.light", GHOST)],
                 held(sword("steel", "violet", 62, 7.5), by="night.light"), hand("night.light"))


@unit("20505")
def lantern_wraith():
    head = [oval(0, 0, 26, "night.dark", 24), lit_eyes(GHOST), hood(GHOST)]
    return flier(wisp(GHOST), head, [stroke("M2 0L10 4"), lantern(12, 16, "gold.light"), hand(GHOST)], hand(GHOST), reach=28).sized(0.92)


def tricorn(color):
    return [solid("M-42-20Q-24-20-18-34Q0-48 18-34Q24-20 42-20Q30-4 0-12Q-30-4-42-20Z", color),
            stroke("M-34-17Q-18-18-14-30Q0-41 14-30Q18-18 34-17", "gold.light", 2.4)]


@unit("30503")
def deadeye_mortimer():
    head = [skull("red"), stroke("M-25 8L14-16"), dot(-8, 3, 8.5, "night"), feather(-14, -28, -50, "red", 1.1), tricorn("night")]
    coat = [placed(ribs(), scale=(1, 1.25)), mirrored(solid("M8-36H17L25 5L11 2Z", "red.dark", 3))]
    doll = foot(coat, head, held(bow("night.light", BONE), by=BONE, size=1.4), hand(BONE), boot("night"), "shoot", 36, (0, -35))
    return doll.add("cape", quiver("red"), "body", (0, -30))


@unit("30211")
def gale_lich():
    whirl = [oval(x, y, r, color, 7) for x, y, r, color in ((-3, 14, 8, "steel"), (2, 5, 15, "steel.dark"), (-2, -5, 21, "steel"))]
    head = [mirrored(solid("M8 28L42-12L34 26Z", "violet.dark")), skull("violet.light"), crown("steel.light", "violet", -15)]
    return flier([whirl, solid("M-18-29H18L26-12Q0-2-26-12Z", "steel.dark")], head, [orb(4, -16, 11, "violet.light"), hand(BONE)],
                 hand(BONE), reach=35).slams_at(0.93).sized(0.92)


@unit("20602")
def cinder_imp():
    claw = [placed(spikes(BONE, (10, 50, 90), 11, 3, 3)), hand("red")]
    fuse = [rod("M0 0Q-22 6-24-14", "wood.light", 2.4), star(-25, -20, 9, points=7)]
    doll = foot(belly("red", "orange.light", 19), [horns(CHAR, 0.65), monster("red")], claw, hand("red"), boot(CHAR), "punch", neck=(0, -20))
    return doll.add("tail", fuse, "body", (-14, -8)).sized(0.85)


@unit("20603")
def ember_adept():
    burning = [flame(0, 4, 0.85), hand(CHAR, 5)]
    head = [oval(0, 0, 26, "night.dark", 24), lit_eyes("orange.light"), hood(CHAR), stroke("M-23 8Q-23-13 3-14Q26-13 28 4", "orange", 3)]
    return foot(robe(CHAR, "orange"), head, burning, placed(burning, at=(-7, 0)), boot("night"), "cast", 30).sized(0.95)


@unit("20601")
def magma_brute():
    return boulder_giant(CHAR, "orange", [flame(-8, -13, 0.6), flame(8, -13, 0.8)]).sized(1.08)


@unit("20604")
def ash_hound():
    animal = wolf(CHAR, "#a99cb0", "orange.light")
    head = [oval(-10, 6, 11, "orange", 17), animal.head]
    animal.head = [placed(head, at=at, turn=turn, scale=0.72) for at, turn in (((-24, -26), -34), ((4, -22), -14), ((4, 7), 8))]
    animal.tail = placed(flame(0, 0), turn=-50)
    return beast(animal).sized(1.08)


@unit("30608")
def soot_baron():
    skin = "#d9564f"
    chimney = [puff(-6, -62, 11, 6, "steel.dark", 7), brim(CHAR, 33), block(-17, -48, 34, 34, "#9c4a3a", 2),
               stroke("M-15-37H15M-15-26H15M0-46V-37M-7-37V-26M8-37V-26", CHAR, 1.8), block(-21, -54, 42, 9, CHAR, 2)]
    head = [horns(BONE, 0.8), monster(skin), moustache("night"), chimney]
    shovel = [shaft(30), solid("M-12-28H12L14-52H-14Z", "steel.dark"), flame(0, -36, 0.7)]
    body = [belly(CHAR, radius=31), solid("M-8-32H14L4-2Z", "paper", 2.4), stroke("M10-12Q18-4 25-14", "gold.light", 2.4)]
    return foot(body, head, held(shovel, by="white"), hand("white"), boot("night"), reach=36).sized(0.94)


@unit("30605")
def pyrrha():
    body = [placed(boot("red.dark"), at=(-8, 0)), placed(boot("red.dark"), at=(10, 0)), oval(0, -16, 24, "red", 22),
            dot(8, -12, 13, "gold.light", 15), stroke("M-1-16H18M-1-8H17", "gold", 2)]
    head = [solid("M-14-10Q-32-14-36-34Q-22-24-6-22ZM0-20Q-12-28-12-42Q0-30 12-20Z", BONE, 3),
            solid("M-20 4Q-22-22 2-22Q18-22 22-8L40-6Q48 8 38 16Q10 26-8 20Q-18 16-20 4Z", "red"), stroke("M8 11Q24 13 41 8", width=2.6),
            solid("M18 12L21 19L24 12ZM29 11L32 18L35 10Z", "white", 1.6), dot(37, -1, 2, "ink"), placed(eye(0, 0, "gold.light"), at=(8, -5), scale=1.4)]
    tail = [solid("M-36-16L-46-34L-26-26Z", "gold.light", 3), solid("M2-10Q-22 0-30-24L-35-20Q-32 14 2 8Z", "red")]
    doll = flier(body, head, hand("red"), None, placed(bat_wings("orange", "red.dark"), scale=1.15), "bite", 24, (8, -27))
    return doll.add("tail", tail, "body", (-16, -8)).sized(0.92)


def fin(color):
    return [solid("M0 4L-4-22Q-10-16-17-18Q-17-9-26-7Q-20-1-22 6Z", color, 3), stroke("M-3 1L-14-13M-5 3L-19-4", dark(color), 1.8)]


@unit("20703")
def finfolk_harpooner():
    skin = "#35bfb0"
    head = [placed(fin("orange"), at=(6, -20), turn=35, scale=1.25), placed(fin("orange"), at=(-20, 6), turn=-15, scale=0.85),
            oval(0, 0, 27, skin, 24), wild_eyes("white", -1), oval(5, 14, 12, CORAL, 6, 2.6), stroke("M-3 14H13", width=2.2)]
    harpoon = [shaft(44), solid("M-3-42V-50L-11-46L0-68L9-50L3-52V-42Z", "steel.light", 2.8)]
    return foot([belly(skin, "#d2f5e6", 19), loincloth("green.dark", 18)], head, held(harpoon, by=skin), hand(skin), boot("orange"), reach=28).sized(0.94)


@unit("20702")
def anvil_crab():
    anvil = solid("M-18-10Q-6-18-12-26Q-34-26-42-42H24V-30Q4-26 16-10Z", "steel.dark")
    head = [[rod(f"M{x} 2V-10", "red", 3), placed(eye(0, 0, "white"), at=(x, -14), scale=1.3)] for x in (-4, 12)]
    trunk = [anvil, oval(0, 0, 30, "red", 16), stroke("M8 5Q15 1 22 4", width=2.4)]
    doll = beast(Animal(trunk, head, None, thin_leg("red.dark"), 23, 32, (14, -6)))
    return doll.add("weapon", pincer("red.light"), "body", (33, 5)).add("shield", pincer("red.light"), "body", (-14, 10), turn=20, scale=0.7)


@unit("20701")
def skyfin():
    fish = [solid("M20 10L62 14L20 20Z", "steel.light", 3), solid("M-30 14Q-10-12 14-2Q28 4 28 16Q22 32 0 32Q-18 30-30 14Z", "gold.light"),
            stroke("M-12 6Q-16 15-12 24M-3 2Q-8 15-3 27", "orange", 3), placed(eye(0, 0, "white"), at=(13, 12), scale=1.3)]
    doll = flier(None, fish, wings=placed(fin("blue.light"), at=(12, -6), turn=25, scale=1.5), attack="bite", neck=(0, -8))
    return doll.add("tail", solid("M4 0L-18-16Q-10 0-18 16Z", "orange"), "body", (-28, -14))


@unit("20704")
def reef_siren():
    skin, scales = "#c8f0ea", "#2fa8c8"
    body = [solid("M-24 0L-42-4L-32-10L-34-24L-20-8Z", CORAL, 3), solid("M-12-29H12Q24 0 6 8Q-18 14-28-6Q-12 0-12-29Z", scales),
            gem(-4, -20, 5, "violet.light"), gem(8, -20, 5, "violet.light")]
    head = [mirrored(rod("M12-22L20-44M17-34L30-38M16-32L8-42", CORAL, 4)), long_hair(CORAL), face(skin, lashes=True), frown(-1, width=2.4),
            fringe(CORAL), star(-16, -16, 8)]
    conch = [solid("M-2 2L4-28Q18-34 24-18Z", "paper", 3), oval(15, -24, 8, CORAL, 6, 2.4), gem(22, -42, 5, "blue.light")]
    return foot(body, head, held(conch, by=skin), hand(skin), None, "cast", 28).sized(0.95)


@unit("40701")
def captain_barnacle():
    skin = "#8fbfae"
    barnacles = [[oval(x, y, 4, CORAL, ink=1.8), dot(x, y, 1.3, "ink")] for x, y in ((-17, 20), (-8, 27), (5, 32), (18, 22))]
    head = [monster(skin, GHOST), beard("#3f7a62", 42), barnacles, placed(tricorn("#27409a"), scale=1.12), star(0, -27, 9, "orange")]
    cannon = placed(solid("M-18-11L26-9V9L-18 13Q-32 0-18-11Z", "night.light", gloss=True), block(22, -13, 9, 26, "gold"),
                    block(-4, -12, 6, 25, "gold", 2, 2.4), placed(hand(skin), at=(6, 12)), turn=-26)
    return foot(tunic("#27409a", "red", half=26), head, cannon, rod("M0-4V4Q-12 6-9 15Q-4 19 0 14", "steel.light", 3), boot("night"), "shoot", 30, (0, -31))


@unit("30701")
def maelstrom_king():
    def tentacle(color):
        return [solid("M-7-8Q-8 10-16 8Q-20 4-16-1Q-30 2-24 14Q-16 22-4 16Q8 10 7-8Z", color, 3.2), dot(-8, 13, 1.8, CORAL), dot(0, 6, 1.8, CORAL)]

    head = [solid("M-24 8Q-42-44 0-48Q42-44 26 8Q0 18-24 8Z", "violet"), dot(-18, -28, 4, "violet.light"), dot(-22, -17, 2.6, "violet.light"),
            placed(wild_eyes(), frown(-3), fangs(12), at=(0, -14), scale=1.1), placed(crown(CORAL, "blue.light", 0), at=(0, -42), scale=0.75)]
    trident = [shaft(56, "gold", 22), rod("M-11-58V-46Q0-36 11-46V-58", "gold.light", 3),
               [solid(f"M{x - 5} {y}L{x} {y - 11}L{x + 5} {y}Z", "gold.light", 2.4) for x, y in ((-11, -56), (0, -60), (11, -56))]]
    doll = beast(Animal(oval(0, 0, 27, "violet.dark", 12), head, placed(tentacle("violet"), turn=95, scale=1.2), tentacle("violet"), 24, 32, (0, -4)))
    return doll.add("weapon", [rod("M-18 6Q-6 12 0 0", "violet", 7), held(trident, by="violet")], "body", (42, -6), turn=8).slams_at(1.18)
