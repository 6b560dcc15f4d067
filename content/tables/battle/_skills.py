"""What heroes, kings and enemies share: classes, attacks, and the rows that give them buffs."""

from _balance import COUNTER_DAMAGE

COUNTERS = {"Melee": "Cavalry", "Cavalry": "Ranged", "Ranged": "Mage", "Mage": "Heavy", "Heavy": "Melee"}
MELEE_REACH = 2.4

# Every rig's Attack clip keeps this time.
ATTACK_SECONDS = 0.6
BLOW_MOMENT = 0.3

BLOW = "Base_MyCommonBullet_MeleeBullet"
SLASH = "Base_MyCommonBullet_SwordBullet"
WIDE_BLOW = "Base_MyCommonBullet_AreaMeleeBullet"


def template(folder, leaf):
    return f"Base_MyUnits_{folder}_{leaf}"


def fighter(occupation, reach):
    """The columns that follow from a unit's class and reach."""
    return dict(Type="Unit", AI="AI1", Occupation=occupation, Restraint=COUNTERS[occupation],
                RestraintDmgScale=COUNTER_DAMAGE, Range=reach, IsMelee=reach < 4)


def buff(name, **parameters):
    return dict(BuffName=name, **parameters)


def attack(bullet, action="ShotAction", **parameters):
    """A standard attack. Only a ShotAction can crit and counter; with F5=-1 its bullet hits whatever it touches."""
    timing = dict(F1=100, F2=BLOW_MOMENT, F3=100, F4=ATTACK_SECONDS)
    return buff(action, **timing | dict(F8=bullet, F9="Attack") | parameters)


def add_skills(out, unit, buffs):
    """Adds a skill row for each buff that a unit is born with, and returns their ids."""
    return [out.add("EnemySkillData", SkillID=f"{unit}_{row['BuffName']}", **row).key for row in buffs]
