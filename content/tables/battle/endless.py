"""Endless battles: the boards to draw from, and for each block of five waves a band of every class and its bosses."""

import _balance as balance
from _bestiary import ENDLESS_WALLS, ROAMING_CHAPTERS
from _boards import ENDLESS_BOARDS, board
from _skills import COUNTERS
from _waves import take, wave

MINIONS = [enemy for chapter in ROAMING_CHAPTERS for enemy in chapter.minions]
BOSSES = [enemy for chapter in ROAMING_CHAPTERS for enemy in (chapter.captain, chapter.boss)]
MOST_ENEMIES = 36
BLOCKS_BETWEEN_WALLS = 3


def tables(out):
    for number, picture in enumerate(ENDLESS_BOARDS, 1):
        stage = out.add("StageData", ID=f"9{number:04}", index=number, LevelID=f"9{number:04}", Name="The Long Siege",
                        SceneRes="GameScene_G", Population=2 * balance.STAGE_MANPOWER, AtkScale=balance.ENDLESS_START,
                        HpScale=balance.ENDLESS_START, **board(picture))
        # Never fought, but every stage is asked for its waves.
        out.add("LevelEvoData", ID=f"{stage.ID}001", EnemyLevel=1, HpScale=1, AtkScale=1, **wave(MINIONS[:1], 1))
    for block in range(1, balance.ENDLESS_BLOCKS + 1):
        add_block(out, block)


def add_block(out, block):
    count = min(balance.FIRST_WAVE_ENEMIES + 4 * block - 2, MOST_ENEMIES)
    bands = [wave(band(occupation, block), count) | dict(TroopType=[occupation]) for occupation in COUNTERS]
    finales = [wave(take(MINIONS, 3 * block + choice, 2), 1.5 * count, leaders(block, choice)) for choice in range(2)]
    for number, row in enumerate(bands + finales, 1):
        out.add("EndlessLevelData", ID=f"1{block:03}{number:02}", Weight=10,
                HpScale=round(balance.ENDLESS_HP_PER_BLOCK ** (block - 1), 2),
                AtkScale=round(balance.ENDLESS_ATK_PER_BLOCK ** (block - 1), 2), **row)


def band(occupation, block):
    return take([enemy for enemy in MINIONS if enemy.occupation == occupation], block - 1, 1 if block < 3 else 2)


def leaders(block, choice):
    """One boss at first and up to three later, one a lane. Some stand behind a wall."""
    bosses = take(BOSSES, 2 * (block - 1) + choice, min(3, 1 + block // 4))
    return bosses + [ENDLESS_WALLS[choice]] if block % BLOCKS_BETWEEN_WALLS == 0 else bosses
