"""The duels of both holidays: what each hero brings, the ladder of opponents, and the hero's levels."""

from math import sqrt

import _balance as balance
from _bestiary import ROAMING_CHAPTERS

HOLIDAYS = [("HolidayLevelData", "Holiday1Currency2", "GameScene_MX"),
            ("Holiday2LevelData", "Holiday2Currency2", "GameScene_MXTwo")]
BOUTS = 3  # Minions before each level's boss.
MINION_HP, BOSS_HP, BOSS_ATK = 1.6, 0.25, 0.55
OUT_OF_REACH = 9_000_000  # The experience bar always needs a next level.
RANGED_HP = 0.8  # Ranged heroes get the first shots for free.

# These skills need a board to strike, or an army to jump over.
BOARD_SKILLS = {"RockFall", "DiciFall", "FengFall", "IceRockFall", "VortexFall", "GearLevelDownFall", "SendBack"}


def can_duel(enemy):
    return not any(row["BuffName"] in BOARD_SKILLS for row in enemy.buffs)


MINIONS = [enemy for chapter in ROAMING_CHAPTERS for enemy in chapter.minions if can_duel(enemy)]
BOSSES = [enemy for chapter in ROAMING_CHAPTERS for enemy in (chapter.captain, chapter.boss) if can_duel(enemy)]


def tables(out):
    for holiday, (table, currency, scene) in enumerate(HOLIDAYS):
        add_heroes(out, table)
        for level in range(1, balance.DUEL_LEVELS + 1):
            add_level(out, table, level, currency, scene, turn=level - 1 + 2 * holiday)
        for level in range(1, balance.DUEL_HERO_LEVELS + 1):
            out.add(table, ID=str(level), NeedExp=(level - 1) * (20 + 4 * level))
        out.add(table, ID=str(balance.DUEL_HERO_LEVELS + 1), NeedExp=OUT_OF_REACH)


def add_heroes(out, table):
    """Evens the heroes out: alone, each is worth the same, whatever its rarity and its place in an army."""
    for hero in [row for row in out.rows("HeroData") if row.isHero]:
        scale = sqrt(balance.BASE_HP * balance.BASE_ATK / (hero.Hp * hero.Atk * hero.APS))
        hp = scale * balance.DUEL_HERO_HP * (1 if hero.IsMelee else RANGED_HP)
        ultimate = out.find("HeroData", f"{hero.ID}-4")
        for row, factor in ((hero, 1), (ultimate, balance.DUEL_ULTIMATE_STRENGTH * hero.Hp / ultimate.Hp)):
            out.add(table, ID=row.ID, HpScale=round(hp * factor, 3), AtkScale=round(scale * factor, 3))


def add_level(out, table, level, currency, scene, turn):
    growth = balance.DUEL_GROWTH_PER_LEVEL ** (level - 1)
    opponents = [MINIONS[(BOUTS * turn + bout) % len(MINIONS)] for bout in range(BOUTS)] + [BOSSES[turn % len(BOSSES)]]
    for bout, enemy in enumerate(opponents, 1):
        hp, atk, prize = (BOSS_HP, BOSS_ATK, 2) if enemy.is_boss else (MINION_HP, 1, 1)
        out.add(table, ID=f"{10000 + level}{bout:03}", Group=[f"{enemy.id}_1"], IsBossWave=int(enemy.is_boss),
                EnemyLevel=1 + balance.DUEL_ENEMY_LEVELS_PER_LEVEL * (level - 1), HpScale=round(hp * growth, 2),
                AtkScale=round(atk * growth, 2), WaveAward=[f"{currency}_{prize * (2 + level // 4)}"], Energy=prize,
                Exp=prize * (8 + 4 * level), PassReward=[f"{currency}_{8 + 2 * level}"] if enemy.is_boss else [],
                SceneRes=scene)
