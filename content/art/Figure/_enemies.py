"""The enemies of the meadows, the dunes, the marsh and the pass."""

from Figure._animals import *
from Figure._doll import *
from Figure._heads import *
from Figure._kit import *

SAND = "#ecd29a"
ICE = "#bfeaff"


@unit("20001")
def goblin_scrapper():
    head = [solid("M-9-22L-6-38L1-27L9-37L11-21Z", "wood.dark", 3), goblin()]
    return foot(rags("wood"), head, held(club(), by=GOBLIN), hand(GOBLIN), boot(dark(GOBLIN))).sized(0.88)


@unit("20003")
def goblin_archer():
    head = [monster(GOBLIN), hood("wood"), placed(ears(GOBLIN)[0], at=(-3, 2))]
    doll = foot(rags("wood.dark"), head, held(bow(), by=GOBLIN, size=0.85), hand(GOBLIN), boot(dark(GOBLIN)), "shoot", 32)
    return doll.add("cape", quiver("red"), "body", (0, -27)).sized(0.88)


@unit("20002")
def pot_helm_goblin():
    pot = placed(rod("M-24-22H-46", "night.light", 4), block(-24, -38, 48, 28, "steel.dark", 7), block(-30, -14, 60, 7, "steel", 3, 3), turn=-7)
    return foot([belly(GOBLIN, light(GOBLIN), 27), loincloth("wood.dark", 25)], [goblin(), pot], held(ladle(), by=GOBLIN),
                round_shield("steel", "steel.dark", 17, "night"), boot(dark(GOBLIN)), reach=30)


@unit("20007")
def wolf_rider():
    head = [goblin(), solid("M-24-12Q-18-30 2-28Q20-28 24-12Q0-18-24-12Z", "red", 3)]
    return rider(wolf("#8b8fa3", "steel.light"), rags("wood"), head, held(spear("steel"), by=GOBLIN), hand(GOBLIN), "thrust", 0.76)


@unit("40001")
def chief_snagtooth():
    skin = "#74b552"
    plumes = [feather(turn / 4, -16, turn, color, 1.25) for turn, color in ((-56, "red"), (56, "red"), (-28, "gold.light"), (28, "gold.light"), (0, "blue.light"))]
    head = [plumes, ears(skin), monster(skin), stroke("M-20 10L-13 12M-19 15L-13 16", "white", 2.4), tusk(15, 22, 1.3),
            block(-26, -19, 52, 9, "red.dark", 4, 3), gem(1, -15, 5, BONE)]
    cleaver = [shaft(14, below=9), solid("M-4-12V-52H22Q26-32 20-24L14-22L19-18L18-12Z", "steel"), dot(4, -44, 2.8, "ink")]
    return foot([belly(skin, light(skin), 27), loincloth("red.dark", 25)], head, held(cleaver, by=skin), fist(skin, 8), boot(dark(skin)), reach=31)


@unit("30001")
def old_boulderback():
    skin = "#d2a26c"
    rocks = [solid("M-44 14L-50-10L-34-26L-12-18L-8 12Z", "steel.dark"), solid("M-34-20L-30-44L-8-52L10-38L6-10Z", "#9aa3b0"),
             puff(-16, -48, 9, 3, "green", 6)]
    head = placed(oval(-26, 2, 6, skin), oval(0, 0, 27, skin, 23), eyes(0), frown(-5, "white", 6), oval(3, 16, 24, skin, 11),
                  stroke("M-12 15H18", width=2.6), tusk(-10, 15), tusk(17, 15), oval(4, 6, 6, dark(skin), 4.5, 2.2), scale=0.86)
    trunk = [rod("M4-28L17-37", "wood.dark", 4), placed(club("wood.dark"), scale=1.35), feather(17, -37, 50, "green", 0.45), fist(skin, 8)]
    doll = foot([oval(0, -21, 31, skin, 26), dot(6, -12, 16, light(skin), 11), loincloth("wood.dark", 27)], head, trunk,
                placed(arm(skin), at=(0, -4)), boot(dark(skin)), reach=34, neck=(9, -26))
    return doll.add("cape", rocks, "body", (0, -30)).slams_at(1.03)


def bandit():
    return [oval(0, 0, 27, TAN, 25), eyes(3), frown(-2)]


def turban(color, jewel="red"):
    return [solid("M-29-3Q-38-30-4-37Q34-36 29-5Q4-14-29-3Z", color), stroke("M-26-12Q-4-16 14-32M-2-13Q14-16 27-18", dark(color), 2.2),
            gem(5, -16, 4, jewel)]


@unit("20201")
def dune_cutthroat():
    knife = held(sabre(), by=TAN, size=0.68)
    return foot(tunic(SAND, "red"), [bandit(), veil("red"), turban(SAND)], knife, placed(knife, at=(-4, 0), turn=-30, scale=(-1, 1))).sized(0.94)


@unit("20202")
def scarab_guard():
    shell = "#2cc4b8"
    head = [solid("M-6-20Q-4-36-15-48Q-4-48 1-40Q6-48 17-48Q6-36 8-20Z", "gold"), oval(0, 2, 26, "#1d6f7c", 22), wild_eyes(y=6),
            solid("M-28 6Q-28-26 0-25Q28-26 28 2Q14-6 3 2Q-12-6-28 6Z", shell, gloss=True), mirrored(solid("M10 18Q20 24 6 32Q10 25 5 22Z", "gold", 2.2), about=3)]
    khopesh = [solid("M-3 6V-20Q12-26 8-38L0-46L8-50Q30-28 4-14V6Z", "gold.light", 3)]
    return foot([belly("#1d6f7c"), stroke("M-12-16H18M-10-8H16", "gold", 3)], head, held(khopesh, by="#1d6f7c"),
                [oval(-3, 0, 16, shell, 21, gloss=True), stroke("M-3-19V19M-15-8H9", "gold.light", 2.6)], boot("night"), reach=28)


@unit("20203")
def sand_slinger():
    head = [bandit(), moustache("night"), hood("white", peak=False), stroke("M-30 0L-23 2M-28 13L-22 11M-14-27L-9-15M4-30V-15M20-24L15-14", "blue", 4),
            rod("M-30-13Q0-25 28-14", "night", 3)]
    sling = [stroke("M0 0Q-4-20 6-34M0 0Q14-14 16-30", "wood.dark", 2.4), oval(12, -35, 9, "wood", 7, 3), oval(11, -39, 6, "steel", ink=2.4)]
    return foot(robe(SAND, "blue"), head, held(sling, by=TAN), hand(TAN)).sized(0.92)


@unit("20010")
def boar_raider():
    head = [bandit(), beard("night", 32), feather(4, -28, 10, "white", 0.7), turban("red", "gold.light")]
    return rider(boar(saddle("orange")), tunic(SAND, "red"), head, held(sabre(), by=TAN), hand(TAN), scale=0.8)


@unit("30202")
def warlord_ironsnout():
    head = [plume("red.dark", 1.2), horns("night.light", 0.9), great_helm("gold", "red.light")]
    glaive = [shaft(44, "red.dark"), solid("M-3-40Q-2-62-8-78Q20-62 8-40Z", "steel.light", 3)]
    return rider(rhino(placed(barding("red.dark", "gold"), at=(0, -4), scale=1.15)), [tunic("night.light"), pauldrons("gold")], head,
                 held(glaive, by="gold"), hand("gold"), scale=0.8).sized(0.88)


@unit("30201")
def scorpion_queen():
    joints = [oval(x, y, r, "violet") for x, y, r in ((-4, -2, 11), (-14, -17, 10), (-14, -34, 9.5), (-4, -48, 9))]
    tail = [joints, solid("M18-62Q38-60 38-40Q30-50 18-48Z", "white", 3), oval(12, -55, 11, "gold.light")]
    head = [oval(6, -8, 21, "gold.light", 19), placed(wild_eyes("violet.light"), frown(-3), fangs(12), at=(4, -10), scale=0.78),
            placed(crown("violet.light", "red", 0), at=(5, -24), scale=0.55)]
    trunk = [oval(0, 0, 31, "gold", 17), stroke("M-16-13Q-22 0-16 13M-4-15Q-10 0-4 15", "violet.dark", 3.6)]
    doll = beast(Animal(trunk, head, tail, thin_leg("violet.dark"), 24, 31, (14, -6)))
    return doll.add("weapon", pincer("violet"), "body", (36, 8), scale=0.9).add("shield", pincer("violet"), "body", (0, 12), turn=20, scale=0.8)


def frog(skin, iris="gold.light"):
    return [[oval(x, -15, 12, skin) for x in (-13, 16)], oval(1, 5, 31, skin, 21), dot(3, 17, 20, light(skin), 6),
            [[oval(x, -15, 7.5, iris, ink=2), dot(x + 1, -15, 4.4, "ink", 2.6)] for x in (-13, 16)],
            stroke("M-20 6Q3 16 25 5M-22-26L-6-20M25-26L9-20")]


def flipper(color):
    return solid("M-5-2H5V5L14 12H-8Z", color, 3.2)


@unit("20301")
def bog_hopper():
    lime = "#b4e03c"
    reed = [shaft(58, "green"), block(-5, -52, 10, 22, "wood.dark", 5, 3)]
    return foot(belly(lime, "paper", 18), frog(lime), held(reed, by=lime), hand(lime), flipper(lime), "thrust", 28).sized(0.9)


@unit("20006")
def thornback():
    trunk = [placed(spikes("#7c8f3a", range(-105, 61, 22), 22, 8, 18), spikes("wood", range(-94, 50, 22), 16, 7, 14), at=(0, 2)),
             oval(0, 2, 25, "wood.dark", 19), stroke("M-12-4L-17-10M-2-6L-4-13M-10 8L-17 5", "#b5c95c")]
    head = [oval(-2, -14, 5, SAND, ink=3), solid("M-8-4Q-2-20 12-12L28 0Q14 16 0 12Q-10 8-8-4Z", SAND), dot(28, 0, 4, "ink"), eye(10, -3, "red.light")]
    return beast(Animal(trunk, head, None, leg(SAND), 25, 24, (19, 4)))


@unit("20306")
def keg_toad():
    warts = [dot(x, y, 2.4, "orange.dark") for x, y in ((-23, -1), (-17, -3), (26, -1))]
    return foot([belly("orange", "gold.light", 28), stroke("M-20-28L20-4", "wood.dark", 5)], [frog("orange", "paper"), warts],
                hand("orange", 7), hand("orange", 7), flipper("orange.dark"), "bite", 29, (5, -23))


@unit("20008")
def toadstool_hexer():
    twig = [rod("M0 6L2-16L-2-28M2-16L10-23", "wood.dark", 2.6), orb(-2, -34, 5, "green.light")]
    head = [oval(0, 3, 23, "paper", 21), eyes(7), frown(2), dot(4, 18, 3, "ink", 2.2), toadstool("red")]
    return foot(rags("paper", 17), head, held(twig, by="paper"), hand("paper"), boot(SAND), "cast", 28, (0, -22)).sized(0.9)


@unit("30006")
def bramble_tyrant():
    bark = "#8a5a38"
    head = [solid("M-27 26L-25-26L-16-34L-9-25L1-38L9-26L20-35L26-24L28 26Z", bark), stroke("M-19-8V14M23 8V20", dark(bark), 2.6),
            flat("M-16-6L0 1Q-10 14-16-6ZM22-6L7 1Q17 14 22-6ZM-10 15L-4 12L1 16L7 12L12 16L17 13L13 23L6 20L0 24L-6 20Z", "ink"),
            lit_eyes("green.light", 2), [placed(spikes("#b5c95c", [x], 14, 4, 0), at=(x, -19)) for x in (-28, -12, 8, 28)],
            rod("M-29-16Q-14-25 0-17Q14-11 30-19", "green.dark", 5), gem(-10, -20, 4, "red"), gem(16, -14, 4, "red")]
    branch = [rod("M-6 2L10-8L14-28M10-8L25-12M12-18L4-28", bark, 5), feather(14, -28, 20, "green", 0.45)]
    return foot(rags(bark, 30), head, branch, placed(branch, at=(-4, 0), turn=-18, scale=(-1, 1)), flipper(dark(bark)), reach=30)


@unit("30008")
def granny_mildew():
    skin = "#b9c98a"
    head = [long_hair("steel.light"), monster(skin), solid("M4 6Q22 4 27 16Q14 13 4 12Z", skin, 2.4), dot(-14, 14, 2.4, "wood"),
            placed(toadstool("violet", "#d9f58a", 1.25), at=(0, -3))]
    return foot(robe("#4f6a48", "violet.light"), head, held(ladle("wood"), orb(4, -38, 6, "green.light"), by=skin), hand(skin),
                boot("night"), "cast", 34, (3, -24))


@unit("20401")
def frost_wolf():
    animal = wolf("#f2f8ff", "#9fd8f5", "blue.light")
    animal.trunk = [placed(spikes("blue.light", (-50, -25, 0), 22, 7, 8), at=(4, 0)), animal.trunk]
    return beast(animal).sized(1.08)


@unit("20403")
def icicle_imp():
    skin = "#6fb4f5"
    return foot(belly(skin, ICE, 16), [spikes(ICE, (-44, 44, -22, 22, 0), 26), ears(skin), monster(skin, "white")],
                held(solid("M-6 4L0-40L6 4Z", ICE, 3), by=skin), hand(skin), boot("blue.dark")).sized(0.8)


@unit("20404")
def yeti():
    head = [horns("steel.dark", 0.6), puff(0, 0, 27, 24, "white", 11), placed(monster("#7fb8ee", "white"), at=(3, 3), scale=0.74)]
    limb = arm("white", "#7fb8ee", "white")
    return foot([puff(0, -21, 29, 22, "white", 11), dot(4, -12, 14, ICE, 10)], head, placed(limb, turn=-30), limb, boot("#7fb8ee"),
                "slam", 34, (3, -31)).sized(1.1)


@unit("20408")
def snow_shaman():
    head = [antlers("wood.light"), puff(0, 0, 27, 25, "white", 11), solid("M-17-14Q3-22 22-14Q24 10 3 27Q-19 10-17-14Z", BONE, 3),
            dot(-6, 0, 6, "ink"), dot(12, 0, 6, "ink"), lit_eyes("blue.light", 0), stroke("M3-15V-8M-3 12L3 18L9 12", "red", 2.6)]
    staff = [shaft(36, below=20), glow(0, -46, 22, "blue.light"), star(0, -46, 15, ICE, 6, 0.4)]
    return foot(robe("#5b7fb8", "white"), head, held(staff, by="wood"), hand("wood"), attack="cast", reach=31).sized(0.95)


@unit("30402")
def rimefire_warlock():
    navy = "#2c3a7c"
    head = [[flame(x, y, size, "blue.light", "white") for x, y, size in ((-20, -20, 0.8), (20, -20, 0.8), (0, -26, 1.1))],
            mirrored(solid("M10 28L42-4L30 28Z", "blue")), oval(0, 0, 26, "night.dark", 25), lit_eyes("blue.light"), hood(navy, peak=False),
            rod("M-26-18Q0-28 25-18", "steel.light", 4)]
    return foot(placed(robe(navy, "blue.light"), scale=(1.1, 1.3)), head, [flame(2, -6, 1, "blue.light", "white"), hand(ICE)], hand(ICE),
                boot("night"), "cast", 33, (0, -35))


@unit("30411")
def jarl_hoarfrost():
    skin = "#6fa4e8"
    icicles = solid("M-26 6Q2 18 27 6L24 34L17 24L11 44L4 28L-4 46L-10 26L-18 36Z", "#e4f6ff")
    head = [horns(ICE, 1.25), oval(0, 0, 27, skin, 25), wild_eyes("white"), icicles, stroke("M-3 19H11"), dome("night.light", "steel"), frown(-2, "white", 5)]
    maul = [shaft(36, "night.light"), solid("M-20-34L-22-52L-8-60L18-58L23-44L18-32Z", ICE, gloss=True), stroke("M4-56L0-46L6-36", "blue.light", 2.4)]
    return foot([belly(skin, radius=29), loincloth("night.light", 27), puff(0, -30, 28, 6, "white")], head, held(maul, by=skin),
                fist(skin, 9), boot("night.light"), reach=36, neck=(0, -31)).slams_at(0.41)
