"""The monster book: an entry for every enemy, its tasks, and the chests that their points open."""

from _bestiary import CHAPTERS

MINION_KILLS = (100, 200, 300)  # By difficulty.
BOSS_KILLS = (3, 3, 3)
UNLOCK_POINTS = 10
KILL_POINTS = (10, 15, 20)
CHESTS = [["Gem_100"], ["GearCoupon_3"], ["Gem_150", "CastleStone_15"], ["KingCoupon_3"], ["Gem_200", "GearCoupon_5"],
          ["HeroSplinter_3_60"], ["Gem_300", "KingCoupon_5"], ["HeroSplinter_4_60"], ["Gem_400", "GearCoupon_10"],
          ["Gem_600", "KingCoupon_10"]]


def tables(out):
    first_met = first_stages(out)
    for chapter in CHAPTERS:
        for enemy in chapter.enemies:
            out.add("MonsterBookData", ID=enemy.id, Type="Boss" if enemy.is_boss else "Minion", HeroId=[enemy.id],
                    Name=enemy.name, Info=enemy.info, Map=chapter.name,
                    StageID=[first_met[enemy.id, difficulty] for difficulty in "123"])
            add_tasks(out, enemy)

    all_points = len(out.rows("MonsterBookData")) * (UNLOCK_POINTS + sum(KILL_POINTS))
    for number, keys in enumerate(CHESTS, 1):
        need = int(round(all_points * (number / len(CHESTS)) ** 1.6, -1))
        out.add("TaskData", ID=f"MonsterBookChest{number}", Type="MonsterBook", Target=[number],
                Ap=min(need, all_points),
                ChestReward=keys)


def first_stages(out):
    """(Enemy, first digit of the stage id) -> the first such stage that it appears in."""
    stages = {}
    for wave in out.rows("LevelEvoData"):
        for entry in wave.Group:
            stages.setdefault((entry.partition("_")[0], wave.ID[0]), wave.ID[:-3])
    return stages


def add_tasks(out, enemy):
    out.add("TaskData", ID=f"MonsterBookUnlock{enemy.id}", Type="MonsterBook", Target=[1],
            ChestReward=["Gem_20" if enemy.is_boss else "Gem_10", f"MonsterBookAp_{UNLOCK_POINTS}"])
    for level, (kills, points) in enumerate(zip(BOSS_KILLS if enemy.is_boss else MINION_KILLS, KILL_POINTS), 1):
        out.add("TaskData", ID=f"MonsterBookKill{enemy.id}_{level}", Type="MonsterBook", Target=[kills],
                ChestReward=[f"Gem_{10 * level}", f"MonsterBookAp_{points}"])
