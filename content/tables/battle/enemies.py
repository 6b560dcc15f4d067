"""The unit rows of the bestiary, and the player's wall."""

from _balance import BOSS_ATK, BOSS_HP, ENEMY_WALL_HP, MINION_ATK, MINION_HP, body
from _bestiary import CHAPTERS, ENDLESS_WALLS, wall
from _skills import add_skills, fighter

BOSS_SIZE = 1.6


def tables(out):
    for chapter in CHAPTERS:
        for enemy in chapter.enemies:
            add_enemy(out, enemy, rare=4 if enemy is chapter.boss else 3 if enemy.is_boss else 1)
    # The castle decides the hit points of the player's wall.
    for each in [wall(80001, "Castle Wall"), *(chapter.wall for chapter in CHAPTERS), *ENDLESS_WALLS]:
        out.add("HeroData", ID=each.id, name=each.name, Type="Unit", Occupation="Wall", rare=1, Size=1, IconRes=each.id,
                Prefab=each.prefab, **body(ENEMY_WALL_HP, 0))


def add_enemy(out, enemy, rare):
    hp, atk = (BOSS_HP, BOSS_ATK) if enemy.is_boss else (MINION_HP, MINION_ATK)
    out.add("HeroData", ID=enemy.id, name=enemy.name, Info=enemy.info, rare=rare, APS=enemy.aps, Speed=enemy.speed,
            CreatSpeed=1, Size=BOSS_SIZE if enemy.is_boss else 1, IconRes=enemy.id, Prefab=enemy.prefab,
            SpecialRestraint="CritImmune" if enemy.ignores_crits else "", Skills=add_skills(out, enemy.id, enemy.buffs),
            **fighter(enemy.occupation, enemy.reach), **body(hp * enemy.hp, atk * enemy.atk))
