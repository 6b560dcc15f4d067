"""The seven chapters and who lives there. Hit points and attack are multiples of a plain minion's or boss's."""

from dataclasses import dataclass

from _skills import BLOW, MELEE_REACH, SLASH, WIDE_BLOW, attack, buff, template


@dataclass
class Enemy:
    id: str
    name: str
    occupation: str
    prefab: str
    info: str
    buffs: list
    hp: float = 1
    atk: float = 1
    aps: float = 0.8
    speed: float = 2.2
    reach: float = MELEE_REACH
    ignores_crits: bool = False

    @property
    def is_boss(self):
        return self.id[0] in "34"


@dataclass
class Chapter:
    name: str
    stages: int
    wall: Enemy
    minions: list  # In the order in which they appear.
    captain: Enemy
    boss: Enemy
    packs: tuple = ()  # Templates that a battle must load for it.

    @property
    def enemies(self):
        return [*self.minions, self.captain, self.boss]


def coast(folder, leaf):
    return f"Chapter7_Unit_{folder}_{leaf}"


def wall(number, name, place=template):
    return Enemy(str(number), name, "Wall", place(number, "Wall"), "", [])


def beam(name):
    return buff(name, F1=9, F2=3, F3=35, F4=2, F5=0.3)


HEAVY = dict(hp=2.2, atk=0.9, aps=0.6, speed=1.7)
RIDER = dict(hp=1.1, atk=1.1, speed=3.6, reach=2.6)
SHOOTER = dict(hp=0.65, atk=0.9, aps=0.65, reach=7)
CASTER = dict(hp=0.7, atk=1.2, aps=0.5, speed=2.0, reach=7)
BRUTE = dict(aps=0.55, speed=1.6, reach=3.2)
SNIPER = dict(aps=0.6, speed=1.5, reach=8)

CHAPTERS = [
    Chapter("Clover Meadows", 10, wall(80002, "Goblin Palisade"), [
        Enemy("20001", "Goblin Scrapper", "Melee", template(20001, "Unit1"),
              "Brave in a crowd, and always in a crowd.", [attack(BLOW)]),
        Enemy("20003", "Goblin Archer", "Ranged", template(20003, "Unit3"),
              "Shoots from behind its friends.", [attack(template(20003, "Hero3Bullet"))], **SHOOTER),
        Enemy("20002", "Pot-Helm Goblin", "Heavy", template(20002, "Unit2"),
              "Wears the whole kitchen. Slow, and slow to fall.", [attack(BLOW)], **HEAVY),
        Enemy("20007", "Wolf Rider", "Cavalry", template(20007, "Unit"),
              "At your wall before the others have set out.", [attack(SLASH)], **RIDER)],
        Enemy("40001", "Chief Snagtooth", "Melee", template(40001, "40001Unit"),
              "The biggest goblin, with the biggest cleaver.", [attack(template(40001, "40001Bullet"))],
              hp=0.7, atk=0.8, **BRUTE),
        Enemy("30001", "Old Boulderback", "Heavy", template(30001, "Boss1"),
              "Rolls logs at your wall, and when badly hurt hurls a rock that smashes a gear.",
              [attack(WIDE_BLOW, F5=-1), buff("RockFall", F1=55, F8=template(30001, "Rock")),
               buff("RollingWood", F1=10, F2=4, F3=100, F4=5, F5=1, F6=0.5, F8=template(30001, "WoodBullet"),
                    F9="Skill1")],
              hp=1.2, **BRUTE)),
    Chapter("Brass Dunes", 15, wall(80003, "Sandstone Fort"), [
        Enemy("20201", "Dune Cutthroat", "Melee", template(20001, "Unit2"),
              "Two knives, two cuts.", [attack(SLASH, "SlashMeleeAction", F3=60, F5=2)], hp=0.9, speed=2.6),
        Enemy("20202", "Scarab Guard", "Heavy", template(20002, "Unit3"),
              "Arrows and spells glance off its shell.", [attack(BLOW), buff("ShieldReduction", F1=40)], **HEAVY),
        Enemy("20203", "Sand Slinger", "Ranged", template(20003, "Unit4"),
              "A stone on the helmet can leave a hero dazed.",
              [attack(template(20003, "Hero3Bullet")), buff("ChanceToHitAddVertigo", F1=15, F2=1)], **SHOOTER),
        Enemy("20010", "Boar Raider", "Cavalry", template(20010, "Unit"), "Charges the first hero it sees.",
              [attack(template(20010, "Bullet")), buff("StraightRush", F2=70, F4=150, F5=1)], **RIDER)],
        Enemy("30202", "Warlord Ironsnout", "Cavalry", template(30202, "Unit"),
              "His rhino charges each new target and tosses it aside.",
              [attack(template(30202, "Bullet")), buff("RushDamage", F1=7, F2=100, F3=200, F4=2)],
              hp=0.85, **BRUTE | dict(speed=2.2)),
        Enemy("30201", "The Scorpion Queen", "Ranged", template(30201, "Unit"), "Fires her stings three at a time.",
              [attack(template(30201, "Bullet")), buff("ShotOtherArrowE", F1=100, F2=36),
               buff("ShotActionEx1", F1=12, F2=60)], atk=0.8, **SNIPER)),
    Chapter("Gloomcap Marsh", 15, wall(80004, "Bramble Dam"), [
        Enemy("20301", "Bog Hopper", "Melee", template(20301, "Unit1"),
              "Leaps the last stretch, and cannot be hit in the air.", [attack(BLOW), buff("JumpFront", F1=6)]),
        Enemy("20006", "Thornback", "Ranged", template(20006, "Unit"), "Its quills leave wounds that bleed.",
              [attack(template(20006, "CircleBullet")), buff("ChanceToHitAddBleeding", F1=35, F2=25, F3=3)], **SHOOTER),
        Enemy("20306", "Keg Toad", "Heavy", template(20306, "Unit"), "Drops a lit keg where it falls. Stand clear.",
              [attack(template(20306, "Bullet")),
               buff("DeadLeftBomb", F1=2.5, F2=250, F8=template(20306, "GrenadeBullet"))], **HEAVY | dict(hp=1.7)),
        Enemy("20008", "Toadstool Hexer", "Mage", template(20008, "Unit"), "Its spores poison.",
              [attack(template(20008, "Unit1Bullet")), buff("ChanceToAddPoison", F1=50, F2=25, F3=3)], **CASTER)],
        Enemy("30006", "The Bramble Tyrant", "Ranged", template(20006, "Unit3"),
              "Its spikes burst up under your board and toss a gear to another cell.",
              [attack(template(20006, "Unit3Bullet")), buff("DiciFall", F1=14, F2=6)], hp=0.85, **SNIPER),
        Enemy("30008", "Granny Mildew", "Mage", template(20008, "Unit3"),
              "As she weakens, her curses take a grade off your gears.",
              [attack(template(20008, "Unit3Bullet")), buff("GearLevelDownFall", F1=40)], hp=1.1, **SNIPER)),
    Chapter("Frostfang Pass", 15, wall(80005, "Glacier Gate"), [
        Enemy("20401", "Frost Wolf", "Cavalry", template(20002, "Unit4"), "Its first bite after a run is the worst.",
              [attack(SLASH), buff("RapidDamage", F1=1, F2=0.2, F3=2)], **RIDER | dict(hp=0.9, atk=0.9, speed=3.0)),
        Enemy("20403", "Icicle Imp", "Ranged", template(20006, "Unit2"), "Throws icicles at two heroes at once.",
              [attack(template(20006, "CircleBullet"), "VolleyAction", F3=65, F5=2)], **SHOOTER),
        Enemy("20404", "Yeti", "Heavy", template(20404, "Unit"), "Every swipe sends a hero sliding.",
              [attack(BLOW), buff("HitTargetPush")], **HEAVY),
        Enemy("20408", "Snow Shaman", "Mage", template(20408, "Unit"), "Its snowballs burst over a whole rank.",
              [attack(template(20408, "Bullet")),
               buff("BulletHitExpo", F1=1.3, F2=40, F8=template(20408, "ExpoBullet"))],
              **CASTER)],
        Enemy("30402", "The Rimefire Warlock", "Mage", template(40002, "40002Unit"),
              "Each of his bolts opens into a ring of cold fire.",
              [attack(template(40002, "40002Bullet"), F10="ExplodingRingFire,1,1")], hp=0.85, atk=0.6, **SNIPER),
        Enemy("30411", "Jarl Hoarfrost", "Heavy", template(30411, "Unit"), "Hurls ice that freezes two of your gears.",
              [attack(template(30411, "IceMouBullet"), F5=-1, F10="PushFroce,1,0.1,12"),
               buff("IceRockFall", F1=14, F2=5, F3=6, F4=2)], hp=1.3, **BRUTE)),
    Chapter("Hollow Barrows", 15, wall(80006, "Bone Rampart"), [
        Enemy("20501", "Rattling Reaper", "Melee", template(20501, "Unit"), "Mows in wide sweeps, and gets up once.",
              [attack(template(20501, "Bullet"), F5=-1), buff("SweepAttack"), buff("DeadRevive")], hp=0.7, atk=0.7),
        Enemy("20503", "Bone Archer", "Ranged", template(20003, "Unit5"), "Has no weak spot left to hit.",
              [attack(template(20003, "Unit5Bullet"))], ignores_crits=True, **SHOOTER | dict(reach=8)),
        Enemy("20507", "Grave Knight", "Cavalry", template(20507, "Unit"), "Strikes two heroes with every swing.",
              [attack(SLASH, "MeleeAction", F3=70, F5=2)], ignores_crits=True, **RIDER),
        Enemy("20505", "Lantern Wraith", "Mage", template(20505, "Unit"), "Its lantern mends the dead around it.",
              [attack(template(20505, "Bullet")), buff("HealRound", F1=3, F2=4, F3=3)], **CASTER)],
        Enemy("30503", "Deadeye Mortimer", "Ranged", template(40003, "40003Unit"),
              "Looses three arrows a draw, at three heroes or at one.",
              [attack(template(40003, "40003Bullet"), F3=45, F6=3), buff("ShotActionUseAllBulllet")],
              hp=0.85, ignores_crits=True, **SNIPER),
        Enemy("30211", "The Gale Lich", "Mage", template(30211, "Unit"),
              "Burns a lane with his beam, and sends a whirlwind to shuffle your gears.",
              [attack(template(30211, "Bullet")), beam("BigLazer"), buff("FengFall", F1=18, F2=8)], hp=1.1, **SNIPER)),
    Chapter("Cinder Peaks", 15, wall(80007, "Obsidian Bastion"), [
        Enemy("20602", "Cinder Imp", "Melee", template(20602, "Unit"), "Goes out with a bang.",
              [attack(BLOW), buff("HitExplosion", F3=1.5, F4=120, F5=1)], hp=0.8, speed=2.7),
        Enemy("20603", "Ember Adept", "Mage", template(20603, "Unit"),
              "Hit their leader often and it answers in a rage.",
              [attack(template(20603, "Bullet")),
               buff("OutburstOfAnger", F1=2, F2=80, F3=100, F8=template(20603, "Bullet"))], **CASTER),
        Enemy("20601", "Magma Brute", "Heavy", template(20601, "Unit"), "Bowls its own molten heart as it crumbles.",
              [attack(BLOW), buff("StoneBone", F1=180, F2=6, F8=template(20601, "Skill1Bullet"))], **HEAVY),
        Enemy("20604", "Ash Hound", "Cavalry", template(20604, "Unit"), "Three heads, three bites.",
              [attack(SLASH, F3=70), buff("TripleHit", F1=1.9, F2=3)], **RIDER)],
        Enemy("30608", "The Soot Baron", "Mage", template(20008, "Unit2"),
              "Flings coals at four heroes in turn, and curses a gear when half spent.",
              [attack(template(20008, "CircleBullet"), "TurnToShootAction", F3=45, F5=4),
               buff("GearLevelDownFall", F1=55)],
              hp=0.9, atk=0.7, **SNIPER),
        Enemy("30605", "Pyrrha the Red", "Mage", template(20605, "Unit"),
              "Breathes fire down a whole lane. Her fireballs grow with her temper.",
              [attack(template(20605, "Bullet")), beam("BigLFire"),
               buff("OutburstOfAngerDragon", F1=1.3, F2=40, F4=15, F5=70, F6=100)], hp=1.3, atk=0.9, **SNIPER)),
    Chapter("Drowned Coast", 15, wall(80009, "Wreckers' Reef", coast), [
        Enemy("20703", "Finfolk Harpooner", "Ranged", coast(20703, "Unit"), "Its harpoon runs through two heroes.",
              [attack(coast(20703, "Bullet")), buff("ChanceToPenetration", F1=100, F2=1)], **SHOOTER),
        Enemy("20702", "Anvil Crab", "Heavy", coast(20702, "Unit"), "Returns some of the blows that land on its shell.",
              [attack(BLOW), buff("Counterattack", F1=15)], ignores_crits=True, **HEAVY),
        Enemy("20701", "Skyfin", "Melee", coast(20701, "Unit"), "Flies over your army and lands behind it.",
              [attack(coast(20701, "XBullet")), buff("SendBack", F1=2, F2=1.8)], hp=0.7, atk=0.8),
        Enemy("20704", "Reef Siren", "Mage", coast(20704, "Unit"), "Her song can stop a hero in mid-stride.",
              [attack(coast(20704, "Bullet")), buff("ChanceToHitAddVertigo", F1=30, F2=1)], **CASTER)],
        Enemy("40701", "Captain Barnacle", "Ranged", template(50005, "50005Unit"),
              "Carries a ship's cannon, and has gone down with his ship before.",
              [attack(template(50005, "50005Bullet")), buff("BulletHitExpo", F1=1.5, F2=50), buff("DeadRevive")],
              hp=0.65, atk=0.8, **SNIPER),
        Enemy("30701", "The Maelstrom King", "Mage", coast(30701, "Unit"),
              "Floods a lane, and as he weakens sends whirlpools that carry off a gear.",
              [attack(coast(30701, "Bullet")), beam("BigLWater"), buff("VortexFall", F1=40)], hp=1.4, **SNIPER),
        packs=("Chapter7",)),
]

# Endless battles and duels load no further templates.
ROAMING_CHAPTERS = [chapter for chapter in CHAPTERS if not chapter.packs]
ENDLESS_WALLS = [wall(80101, "Siege Line"), wall(80008, "Iron Siege Line")]
