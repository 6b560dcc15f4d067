"""The seventeen heroes: their two forms, their shop offer and their eight upgrades.

A parameter written as a pair is (plain, boosted): the second holds while the hero is a daily or weekly favourite.
Screens cut the figures in an upgrade's text to whole numbers. Upgrades are applied anew at each change of stats, so
buffs that would start over then (Stomp, Doppelganger and the like) are inborn instead. An upgrade that names an
earlier buff again replaces its first four parameters.
"""

from dataclasses import dataclass, field

from _balance import RARITY_BONUS, ULTIMATE_STRENGTH, body
from _skills import MELEE_REACH, add_skills, attack, buff, fighter, template

STAT_TITLES = {
    "Atk": "Sharper weapons.",
    "Hp": "Thicker armour.",
    "AtkSpeed": "Quicker hands.",
    "Crit": "An eye for weak spots.",
    "CritDmg": "Telling blows.",
    "Range": "A longer reach.",
    "Speed": "A brisker march.",
    "DmgReduce": "Hardened by battle.",
}
STAT_STEPS = {"Atk": 15, "Hp": 20, "AtkSpeed": 12, "Crit": 10, "CritDmg": 40, "Range": 15, "Speed": 20, "DmgReduce": 10}
SKILL_POWER = 0.15  # A skill's share of the combat value; stats count by themselves.
ULTIMATE_SIZE = 1.35


@dataclass
class Hero:
    id: str
    name: str
    ultimate_name: str
    occupation: str
    rare: int
    info: str
    hp: float
    atk: float
    aps: float
    speed: float
    output: float  # Production cycles a second.
    unit: str
    bullets: str  # Plain, ultimate, then what each becomes with the second look.
    stats: str  # Raised at level 5, level 15, two stars and three stars.
    star_skill: dict
    star_mastery: dict
    level_skill: dict
    level_mastery: dict
    reach: float = MELEE_REACH
    shot: dict = field(default_factory=dict)
    inborn: tuple = ()
    ultimate_inborn: tuple = ()
    ultimate_strength: float = ULTIMATE_STRENGTH
    new_looks: tuple = ()  # In place of the two changes of bullet.


def skill(name, info, **parameters):
    return buff(name, Info=info, PowerSkill=SKILL_POWER, **parameters)


def training(info, **percents):
    return dict(Info=info, ExEntry=[f"{stat}_{percent}%" for stat, percent in percents.items()],
                DailyExEntry=[f"{stat}_{2 * percent}%" for stat, percent in percents.items()])


BLEED = "Blows have a [F1]% chance to open a wound that bleeds for [F2]% of attack a second for [F3]s."
STUN = "Blows have a [F1]% chance to stun for [F2]s."
SHOVE = "Attacks have a [F1]% chance to knock the target back and deal [F3]% more damage."

HEROES = [
    Hero("10001", "Shieldbearer", "Bulwark Captain", "Heavy", 1,
         "Holds the line behind a tall shield that takes the sting out of arrows and spells.",
         hp=1.9, atk=0.65, aps=0.8, speed=2.6, output=0.16, unit="Unit1",
         bullets="BatterBullet Rare4Bullet BatterBullet Rare4BatterBullet", stats="Hp Atk DmgReduce Hp",
         inborn=[buff("ShieldReduction", F1=30)],
         star_skill=skill("Counterattack", "Riposte: a [F1]% chance to return a hit to its sender.", F1=(25, 40)),
         star_mastery=skill("Counterattack", "Riposte's chance rises to [F1]%.", F1=(50, 70)),
         level_skill=skill("IntoShield", "Dig In: below [F1]% health he stops fighting, blocks the way and takes "
                           "[F2]% less damage.", F1=40, F2=(50, 65), F4=20),
         level_mastery=skill("ProtectAOE", "Allies sheltering behind him take only [F2]% of area damage.",
                             F1=(4, 6), F2=50)),
    Hero("10002", "Swordsman", "Blademaster", "Melee", 1, "Quick to muster and good in any fight.",
         hp=1.0, atk=1.0, aps=1.0, speed=3.0, output=0.2, unit="Unit2",
         bullets="AreaMeleeSwordBullet SwordBullet2 AreaMeleeSwordBullet AreaMeleeSwordBullet2",
         stats="Atk Hp AtkSpeed Crit",
         star_skill=skill("WarriorsAttacks", "Heavy Blow: one blow in [F1] deals [F2]% damage.", F1=3, F2=(200, 280)),
         star_mastery=skill("WarriorsAttacks", "Heavy Blow deals [F2]% damage.", F1=3, F2=(320, 400)),
         level_skill=skill("ChanceToHitAddBleeding", "Deep Cut: " + BLEED, F1=(30, 50), F2=30, F3=3),
         level_mastery=skill("ChanceToHitAddBleeding", "Deep Cut has a [F1]% chance and bleeds for [F2]%.",
                             F1=(50, 75), F2=50, F3=3)),
    Hero("10003", "Archer", "Hawkeye Ranger", "Ranged", 1, "Lobs arrows over the front line. Keep her out of reach.",
         hp=0.55, atk=0.9, aps=0.9, speed=2.8, output=0.18, reach=9, unit="Unit3",
         bullets="Hero3Bullet Rank4Bullet BetterBullet BestBullet", stats="Atk Range AtkSpeed Crit",
         star_skill=skill("BowArrowStrengthened", "Second Arrow: a [F1]% chance to loose another arrow at a random "
                          "enemy.", F1=(30, 50)),
         star_mastery=skill("ChanceCombo", "Every shot is followed at once by another at the nearest enemy."),
         level_skill=skill("RandomShooting", "Volley: every [F1]s all archers loose [F2] arrows at random enemies.",
                           F1=7, F2=(3, 5), F3=20, F4=1.2),
         level_mastery=skill("SpiritualWeapons", "A clockwork sprite joins each shot for [F1]% of its damage.",
                             F1=(30, 50))),
    Hero("10004", "Javelineer", "Skypiercer", "Ranged", 2, "His javelins run through one enemy and into the next.",
         hp=0.65, atk=1.05, aps=0.7, speed=2.8, output=0.16, reach=7.5, unit="10004Unit",
         bullets="10004Bullet2 Rank4Bullet BetterBullet BestBullet", stats="Atk AtkSpeed Hp Crit",
         inborn=[buff("ChanceToPenetration", F1=100, F2=1), buff("PowerSpear", F2=60)],
         star_skill=skill("CrazySpear", "Spear Storm: every [F1]s he hurls a fan of [F3] javelins for [F4]% damage "
                          "each.", F1=6, F2=6, F3=(4, 6), F4=80),
         star_mastery=skill("ChanceToPush", SHOVE, F1=(30, 50), F2=1.5, F3=60),
         level_skill=skill("PowerSpear", "Iron Tip: every second javelin deals [F2]% damage to all that it pierces.",
                           UpgradeBuff="Level1", F2=(160, 220)),
         level_mastery=skill("ChanceToPenetration", "Javelins pierce [F2] more enemies after the first.",
                             F1=100, F2=(3, 5))),
    Hero("10005", "Shadow", "Nightblade", "Ranged", 3,
         "Throws stars in a blur. The first hit on her finds only a wooden dummy.",
         hp=0.5, atk=0.7, aps=1.4, speed=3.6, output=0.16, reach=6.5, unit="10005Unit",
         bullets="10005Bullet BetterBullet BetterBullet BetterBullet", stats="Crit Atk AtkSpeed CritDmg",
         inborn=[buff("Woodenhead", F5=1)],
         star_skill=skill("NinjaDarts", "Great Star: one throw in [F1] deals [F2]% damage.", F1=4, F2=(250, 350)),
         star_mastery=skill("NinjaDarts", "One throw in [F1] is a Great Star, for [F2]% damage.", F1=3, F2=(350, 450)),
         level_skill=skill("Woodenhead", "Dread Smoke: after her escape she throws a bomb that slows enemies' attacks "
                           "for [F3]s.", UpgradeBuff="Fear", F1=2, F2=30, F3=(4, 7)),
         level_mastery=training("Her stars trail shadow.", Crit=15, CritDmg=40)
         | buff("CreatNewBulletFollowEffect", F8=template(10005, "HitEffect"))),
    Hero("10006", "Axeman", "Whirlwind Jarl", "Melee", 2,
         "Trades armour for two axes. In his ultimate form a third one circles him.",
         hp=0.95, atk=1.3, aps=0.9, speed=3.0, output=0.16, unit="10006Unit",
         bullets="10006Bullet Rank4Bullet Rank1Bullet Rank4Bullet2", stats="Atk Hp Crit CritDmg",
         ultimate_inborn=[buff("SurroundAction", F1=25, F6=5, F8=template(10006, "10006Bullet2")),
                          buff("ShotActionPlayEffect", F2=1, F8=template(10006, "CutEffect"))],
         star_skill=skill("ShotAction", "Frenzy: each attack takes longer but strikes [F2] times.",
                          UpgradeBuff="TripleHit", F1=130, F2=(3, 4)),
         star_mastery=skill("AxeStrengthened", "Each blow has a [F1]% chance to send an axe flying after it.",
                            F1=(30, 50)),
         level_skill=skill("RangeSplash", "Aftershock: blows also deal [F2]% damage all around him.", F1=2,
                           F2=(20, 35)),
         level_mastery=skill("RangeSplash", "Aftershock deals [F2]% damage.", F1=2, F2=(40, 55))),
    Hero("10007", "Lancer", "Gale Dragoon", "Cavalry", 1, "Gallops out of the gate and is first to the fight.",
         hp=1.15, atk=1.05, aps=0.9, speed=4.4, output=0.16, reach=2.8, unit="10007Unit",
         bullets="10007Bullet Rank4Bullet BetterBullet BestBullet", stats="Hp Atk Speed AtkSpeed",
         inborn=[buff("RushCurve", F1=8, F2=100)],
         star_skill=skill("MoreStrike", "Flurry: her gallop ends in [F4] quick thrusts for [F3]% damage each.",
                          F1=3, F2=80, F3=(80, 120), F4=4),
         star_mastery=skill("ChanceToHitAddBleeding", BLEED, F1=(40, 65), F2=40, F3=3),
         level_skill=skill("RushDamage", "Couched Lance: she charges each new target for [F3]% damage and knocks it "
                           "back.", F1=6, F2=60, F3=(200, 280), F4=1),
         level_mastery=skill("RushDamage", "Couched Lance strikes every enemy in its way.", UpgradeBuff="Level1")),
    Hero("10008", "Fire Mage", "Phoenix Magus", "Mage", 2, "Her fireballs burst on a crowd and may set it alight.",
         hp=0.5, atk=1.15, aps=0.55, speed=2.6, output=0.14, reach=8, unit="Hero8Unit",
         bullets="Hero8Bullet Hero8Bullet2 Hero8Bullet3 Hero8Bullet4", stats="Atk Range Hp AtkSpeed",
         inborn=[buff("BulletHitExpo", F1=1.5, F2=30, F5=30, F6=20, F7=3)],
         star_skill=skill("CallFireRain", "Fire Rain: every [F1]s all fire mages call down [F3]s of fire for [F4]% of "
                          "attack a second.", F1=8, F2=1.5, F3=2, F4=(160, 240), F8=template(10008, "FallBall"),
                          F9=template(10008, "FireRainExpoBullet1")),
         star_mastery=training("White heat.", Atk=25, Crit=15),
         level_skill=skill("DeadRevive", "From the Ashes: she rises once, with half her health."),
         level_mastery=skill("ChanceToPush", SHOVE, F1=(30, 50), F2=1.5, F3=60)),
    Hero("10009", "Arbalist", "Stormbolt Marshal", "Ranged", 2, "His triple crossbow often sprays a fan of bolts.",
         hp=0.6, atk=0.85, aps=0.85, speed=2.7, output=0.16, reach=8, unit="Unit",
         bullets="Bullet Bullet2 BetterBullet BetterBullet2", stats="AtkSpeed Atk Hp CritDmg",
         inborn=[buff("ShotOtherArrow", F1=35, F2=24), buff("ShotActionEx1", F1=14, F2=70)],
         star_skill=skill("ShotRowArrow", "Rank Fire: every 3s he shoots three bolts abreast, with a [F4]% critical "
                          "chance.", F1=3, F3=20, F4=(20, 50)),
         star_mastery=skill("ShotRowArrow", "Rank Fire's bolts are [F3]% larger, with a [F4]% critical chance.",
                            F1=3, F3=60, F4=(70, 100)),
         level_skill=skill("ShotOtherArrow", "Hair Trigger: the chance of a fan rises to [F1]%.", F1=(65, 90), F2=24),
         level_mastery=skill("ShotOtherArrow", "Fanned bolts are [F2]% larger and always critical.",
                             UpgradeBuff="LevelUp", F2=(30, 60))),
    Hero("10010", "Ram Rider", "Ironhorn Champion", "Cavalry", 2, "Charges the nearest enemy and sends it flying.",
         hp=1.4, atk=1.1, aps=0.75, speed=3.8, output=0.14, reach=2.6, unit="Unit",
         bullets="Bullet Rank4Bullet BetterBullet Best4Bullet", stats="Hp Atk DmgReduce Atk",
         inborn=[buff("StraightRush", F2=100, F4=180, F5=2)],
         star_skill=skill("FirstHitBigger", "Follow Through: his second blow deals [F2]% damage to all in front.",
                          F1=50, F2=(250, 350), F3=20, F5=2),
         star_mastery=skill("FirstHitBigger", "Follow Through deals [F2]% damage and is always critical.",
                            F1=80, F2=(400, 500), F3=100, F5=2),
         level_skill=skill("ChanceToPush", "Headbutt: " + SHOVE, F1=(30, 50), F2=2, F3=60),
         level_mastery=skill("ChanceToPush", "Headbutt has a [F1]% chance and deals [F3]% more.",
                             F1=(50, 70), F2=2, F3=100)),
    Hero("10011", "Ironclad", "Walking Keep", "Heavy", 3,
         "A steam-driven suit that nothing can shove. Allies behind it take half of all area damage.",
         hp=2.4, atk=0.9, aps=0.65, speed=2.3, output=0.12, unit="Unit1",
         bullets="10011Bullet1 10011Bullet3 10011Bullet2 10011Bullet4", stats="Hp DmgReduce Atk Hp",
         inborn=[buff("ImpregnableFortress", F1=4, F2=50)],
         star_skill=skill("ShotAction", "Piston Punch: every second blow has a [F3]% chance to hit [F4] times as hard.",
                          UpgradeBuff="UseGoodDmg", F1=1, F2=2, F3=50, F4=(3, 4)),
         star_mastery=skill("ShotAction", "Piston Punch's chance rises to [F1]%.", UpgradeBuff="UseGoodDmg2",
                            F1=(85, 100)),
         level_skill=skill("ChanceToHitAddVertigo", "Bell Ringer: " + STUN, F1=(25, 40), F2=1),
         level_mastery=skill("ChanceToHitAddVertigo", "Bell Ringer has a [F1]% chance and lasts [F2]s.",
                             F1=(35, 50), F2=2)),
    Hero("10012", "Paladin", "Dawn Herald", "Cavalry", 4,
         "Blesses two allies: they hit harder, and she bears part of their wounds.",
         hp=1.7, atk=0.85, aps=0.85, speed=3.6, output=0.12, reach=2.8, unit="Unit",
         bullets="10012Bullet1 10012Bullet3 10012Bullet2 10012Bullet4", stats="Hp Atk DmgReduce Hp",
         inborn=[buff("HolyShieldBlessing", F1=2, F2=25, F3=30, F7=4)],
         star_skill=skill("Transfer", "To Me: she pulls a straggler to the front, and is invincible for [F4]s when "
                          "first hit.", F2=3, F3=10, F4=(2, 4), F5=3),
         star_mastery=skill("AddInvincibleShieldWhenStart", "She is invincible for her first [F1]s.", F1=(8, 11)),
         level_skill=skill("HealRound", "Daybreak: every [F1]s she heals allies near her by [F3]% of her attack.",
                           F1=3, F2=4, F3=(70, 110)),
         level_mastery=training("An unbroken vow.", Hp=25, Atk=20)),
    Hero("10013", "Alchemist", "Plague Doctor", "Mage", 3, "His flasks poison, and the poison outlives its victim.",
         hp=0.6, atk=0.95, aps=0.7, speed=2.6, output=0.14, reach=7.5, unit="10013Unit",
         bullets="10013Bullet1 10013Bullet2 10013Bullet3 10013Bullet4", stats="Atk Hp Range AtkSpeed",
         inborn=[buff("ChanceToAddPoison", F1=60, F2=35, F3=3, F4=3)],
         star_skill=skill("PoisonExpo", "Miasma: every [F1]s he lobs a cloud that poisons for [F4]% of attack a second "
                          "for [F5]s.", F1=6, F2=2, F3=100, F4=(45, 70), F5=4, F6=3),
         star_mastery=skill("ChanceToAddPoison", "Every flask poisons, for [F2]% of attack a second.",
                            F1=100, F2=(60, 85), F3=4, F4=4),
         level_skill=skill("DeadLeftBomb", "Last Experiment: he leaves a bomb that deals [F2]% of his attack.",
                           F1=3, F2=(300, 450), F8=template(20306, "GrenadeBullet")),
         level_mastery=training("A stronger brew.", Atk=30)),
    Hero("10014", "Brawler", "Three Brothers", "Melee", 3,
         "Opens by hurling a keg at the back line. In his ultimate form he brings his two brothers.",
         hp=1.25, atk=1.0, aps=0.95, speed=3.0, output=0.14, unit="10014Unit",
         bullets="10014Bullet Rank4Bullet 10014Bullet1 Best4Bullet", stats="Hp Atk AtkSpeed Crit",
         inborn=[buff("FarthestThrow", F1=180, F2=9, F3=0.2, F4=12)],
         ultimate_inborn=[buff("Doppelganger")], ultimate_strength=ULTIMATE_STRENGTH / 2,
         star_skill=skill("ConsecutiveThrows", "Another Round: every [F1]s he throws a mug at a distant enemy, with a "
                          "[F2]% critical chance.", F1=3, F2=(50, 100), F3=8, F4=11),
         star_mastery=training("Never the first to fall over.", Hp=25, DmgReduce=10),
         level_skill=skill("ChanceToHitAddVertigo", "Haymaker: " + STUN, F1=(20, 35), F2=1),
         level_mastery=skill("ChanceToHitAddVertigo", "Haymaker's chance rises to [F1]%.", F1=(40, 55), F2=1)),
    Hero("10015", "Golem", "Mountain Heart", "Heavy", 4, "Slow as a hill. Each blow hits everything in front of it.",
         hp=2.3, atk=1.0, aps=0.55, speed=2.2, output=0.11, reach=2.6, unit="Unit", shot=dict(F5=-1),
         bullets="AreaMeleeBullet AreaMeleeSwordBullet betterBullet2 betterBullet2", stats="Hp Atk DmgReduce Hp",
         star_skill=skill("StoneBone", "Last Stone: as it falls it bowls a boulder for [F1]% damage.",
                          F1=(300, 450), F2=8),
         star_mastery=skill("StoneBone", "Last Stone rolls farther and deals [F1]% damage.", F1=(550, 700), F2=12),
         level_skill=skill("StoneRaging", "Rockslide: a killing blow sets it spinning for [F2]s, dealing [F1]% damage "
                           "twice a second.", F1=(50, 80), F2=3, F3=0.5),
         level_mastery=skill("StoneRaging", "Rockslide lasts [F2]s and deals [F1]%.", F1=(80, 110), F2=4, F3=0.5)),
    Hero("10016", "Stormcaller", "Tempest Sage", "Mage", 4, "Her lightning leaps on to two more enemies.",
         hp=0.5, atk=1.0, aps=0.6, speed=2.6, output=0.13, reach=8, unit="Unit",
         bullets="Bullet Bullet Bullet Bullet", stats="Atk AtkSpeed Range Crit",
         inborn=[buff("Lightning", F1=2, F2=30, F3=5, F8=template(10016, "BulletEffect"),
                      F9=template(10016, "Rank4BulletEffect"))],
         new_looks=(buff("Lightning", UpgradeBuff="EffectLevel1", F8=template(10016, "BetterBulletEffect")),
                    buff("Lightning", UpgradeBuff="EffectLevel2", F9=template(10016, "Best4BulletEffect"))),
         star_skill=skill("Lightning", "Forked Bolt: lightning leaps [F1] times and loses only [F2]% a leap.",
                          UpgradeBuff="Level1", F1=(3, 4), F2=20, F6=5, F7=15),
         star_mastery=training("The eye of the storm.", Atk=25, CritDmg=40),
         level_skill=skill("Lightning", "Thunderclap: lightning leaps [F1] times, with a [F4]% chance to stun for "
                           "[F5]s.", UpgradeBuff="Level2", F1=4, F2=20, F4=(15, 30), F5=1, F6=6, F7=15),
         level_mastery=training("No rest between flashes.", AtkSpeed=25)),
    Hero("10017", "Mammoth Rider", "Earthshaker", "Cavalry", 4,
         "Every few seconds the mammoth stamps on all around it.",
         hp=2.1, atk=1.05, aps=0.6, speed=3.2, output=0.1, reach=2.8, unit="Unit",
         bullets="Bullet Rank4Bullet BetterBullet Best4Bullet", stats="Hp Atk Speed DmgReduce",
         inborn=[buff("Stomp", F1=5, F3=130, F4=2, F5=1, F8=template(10017, "StompBullet1"),
                      F9=template(10017, "StompBullet2"))],
         star_skill=skill("MoveShockwave", "Tremor: its march sends out shockwaves for [F3]% damage.", F1=3,
                          F3=(70, 110), F8=template(10017, "ShockwaveEffect1"), F9=template(10017, "ShockwaveEffect2")),
         star_mastery=skill("MoveShockwave", "Tremors come more often and deal [F3]% damage.", F1=2, F3=(130, 170),
                            F8=template(10017, "ShockwaveEffect1"), F9=template(10017, "ShockwaveEffect2")),
         level_skill=skill("RapidDamage", "Stampede: it marches faster, and the blow after a march hits [F3] times as "
                           "hard.", F1=1, F2=0.4, F3=(2, 3)),
         level_mastery=skill("RapidDamage", "Stampede hits [F3] times as hard.", F1=1, F2=0.4, F3=(4, 5))),
]


def tables(out):
    price = int(out.find("GameRuleData", "HeroGearRare1Cost").F1)
    for hero in HEROES:
        add_forms(out, hero)
        out.add("RogueData", ID=hero.id, Type="Hero", Fun=hero.id, Coin=price, Weight=10)
        add_upgrades(out, hero)


def bullets_of(hero):
    return [template(hero.id, leaf) for leaf in hero.bullets.split()]


def add_forms(out, hero):
    plain_bullet, ultimate_bullet, _, _ = bullets_of(hero)
    hp, atk = hero.hp * RARITY_BONUS[hero.rare], hero.atk * RARITY_BONUS[hero.rare]
    out.add("HeroData", ID=hero.id, name=hero.name, Info=hero.info, isHero=True, isCombie=True, rare=hero.rare,
            OccupationPlural=[hero.occupation], APS=hero.aps, Speed=hero.speed, CreatSpeed=hero.output, Crit=0.05,
            PowerTroop=1, IconRes=hero.id, Prefab=template(hero.id, hero.unit), Size=1, UseFormat="F0",
            Skills=add_skills(out, hero.id, [attack(plain_bullet, **hero.shot), *hero.inborn]),
            **fighter(hero.occupation, hero.reach), **body(hp, atk))

    ultimate = f"{hero.id}-4"
    buffs = [attack(ultimate_bullet, **hero.shot), *hero.inborn, *hero.ultimate_inborn]
    out.add("HeroData", like=hero.id, ID=ultimate, name=hero.ultimate_name, isHero=False, Size=ULTIMATE_SIZE,
            Range=hero.reach + 0.6, Skills=add_skills(out, ultimate, buffs),
            **body(hp * hero.ultimate_strength, atk * hero.ultimate_strength))


def add_upgrades(out, hero):
    first, second, third, fourth = (training(STAT_TITLES[stat],
                                             **{stat: STAT_STEPS[stat]}) for stat in hero.stats.split())
    plain_look, ultimate_look = hero.new_looks or bullet_changes(hero)
    by_level = {5: first, 15: second | plain_look, 25: hero.level_skill, 35: hero.level_mastery}
    for level, upgrade in by_level.items():
        look = ["NormalChanges_1"] if level in (15, 35) else []
        add_upgrade(out, hero, level, upgrade, look, Type="HeroUpGrade")

    by_star = {1: hero.star_skill, 2: third | ultimate_look, 3: fourth, 4: hero.star_mastery}
    army_stat = "Hp" if hero.occupation in ("Heavy", "Cavalry") else "Atk"
    for star, upgrade in by_star.items():
        look = ["UltimateChanges_1"] if star in (2, 4) else []
        add_upgrade(out, hero, star, upgrade, look, Type="RareUp", AllBuffEntry=[f"{army_stat}_{0.5 * hero.rare:g}%"])


def bullet_changes(hero):
    plain, ultimate, better, best = bullets_of(hero)
    return (buff("ShotActionReplaceBullet", F1=1, F8=plain, F9=better) if better != plain else {},
            buff("ShotActionReplaceBullet2", F2=1, F8=ultimate, F9=best) if best != ultimate else {})


def add_upgrade(out, hero, suffix, upgrade, look, **columns):
    for name, value in upgrade.items():
        if name[0] == "F":
            columns[name], columns["L" + name[1:]] = value if isinstance(value, tuple) else (value, value)
        else:
            columns[name] = value
    for entries in ("ExEntry", "DailyExEntry"):
        columns[entries] = look + columns.get(entries, [])
    is_boostable = "DailyExEntry" in upgrade or any(isinstance(value, tuple) for value in upgrade.values())
    out.add("RogueData", ID=f"{hero.id}{suffix:02}", Target=hero.id, Weight=10 if is_boostable else 0, **columns)
