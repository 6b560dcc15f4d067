"""The campaign: its stages in three difficulties, with their boards, waves, rewards and chests."""

from dataclasses import dataclass

import _balance as balance
from _bestiary import CHAPTERS
from _boards import CHAPTER_BOARDS, LESSON_BOARDS, board
from _waves import take, wave

DIFFICULTIES = range(3)
HIDDEN_CHESTS = 3  # The lobby never shows the last three of a difficulty.
STARTING_POWER = 170  # The combat value of a level-1 hero.
# The power that a stage suggests: 200 plus, for each seat, 170 times (margin × x^growth + floor × the lesser of x and
# 1), where x is the strength of the stage's enemies against that of the heroes it expects, all times the stage's own
# factor. Each difficulty's figures follow what the balance tool's armies win: the curve follows the enemies, and the
# wall and the castle, which a late player has near the top, win much more of the battle than they add to the power,
# so the harder difficulties have figures of their own.
SUGGESTION = {0: (1.09, 1.56, 1.8), 1: (0.35, 1.70, 0), 2: (0.324, 1.65, 0)}  # By difficulty: margin, growth, floor.
# The curve misses by stage (boards, bosses, the foes that come back and the steps of rarity that the heroes need): on
# the same curve, the tool's army started to win two battles in three at a quarter of it on some stages and at 1.6 times
# it on others, neighbours among them. So each stage has a factor of its own: 1.15 times the ratio of its turn (the
# power from which the tool's army won so many) to the curve's figure, rounded up to a hundredth, raised where the
# check's sixteen seeds then won fewer than ten battles at the suggestion, and lowered where they won more than four at
# half of it and a lower level still won most (see docs/balance.md). Where the first hero level already wins, the turn
# is that army's power and the factor is rounded down, so that a new player's army reaches it.
STAGE_FACTORS = {  # By difficulty, a row for each chapter; the stage past the last takes the last one's.
    0: ((1.08, 0.84, 0.73, 0.46, 0.48, 0.30, 0.26, 0.30, 0.28, 1.28),
        (0.98, 0.67, 0.76, 1.83, 0.88, 0.64, 1.10, 0.96, 1.55, 1.02, 0.85, 0.96, 1.36, 1.32, 0.91),
        (0.69, 0.59, 1.18, 0.80, 0.77, 0.87, 0.70, 0.58, 1.00, 0.68, 0.97, 0.94, 0.72, 0.70, 0.75),
        (0.61, 0.66, 0.80, 0.77, 0.80, 0.73, 0.73, 0.70, 0.68, 0.92, 0.64, 0.87, 0.62, 0.60, 0.90),
        (0.57, 0.68, 0.75, 0.93, 0.96, 0.78, 0.62, 0.75, 1.13, 0.58, 0.92, 0.89, 0.54, 1.14, 0.96),
        (0.75, 0.78, 0.88, 1.22, 0.84, 0.67, 0.74, 0.89, 0.76, 1.10, 0.93, 0.80, 1.01, 0.94, 0.85),
        (1.09, 1.06, 0.73, 0.91, 0.89, 0.96, 0.70, 0.82, 1.13, 0.65, 0.57, 0.82, 0.93, 0.58, 1.11)),
    1: ((0.44, 0.61, 0.82, 0.80, 1.22, 0.78, 0.77, 0.75, 0.87, 1.68),
        (1.12, 1.10, 1.61, 1.44, 1.06, 1.54, 1.52, 1.23, 1.88, 1.21, 0.98, 1.43, 1.16, 1.40, 1.52),
        (0.92, 0.91, 0.91, 1.22, 0.89, 1.29, 0.96, 1.03, 0.84, 0.68, 1.21, 0.81, 0.81, 1.07, 0.79),
        (0.78, 0.78, 0.77, 0.97, 1.33, 0.75, 1.08, 1.07, 0.72, 1.04, 0.85, 0.70, 0.69, 0.68, 0.99),
        (0.98, 0.97, 0.96, 0.95, 0.82, 0.93, 0.92, 1.22, 0.91, 0.78, 0.89, 0.80, 0.76, 1.15, 0.99),
        (0.84, 0.83, 1.45, 1.03, 0.81, 1.42, 1.06, 0.99, 1.29, 0.97, 1.02, 1.26, 1.00, 0.90, 1.49),
        (1.21, 1.19, 0.90, 0.94, 1.16, 0.87, 0.69, 0.83, 1.12, 0.84, 1.10, 0.80, 1.32, 1.06, 1.30)),
    2: ((0.33, 0.56, 0.55, 0.54, 0.83, 0.57, 0.62, 0.73, 0.65, 1.15),
        (0.92, 1.12, 0.68, 1.44, 0.87, 0.93, 0.77, 1.04, 1.25, 0.82, 1.00, 0.72, 0.71, 1.39, 0.95),
        (0.69, 0.57, 0.68, 0.61, 0.55, 0.60, 0.87, 0.61, 0.85, 0.84, 0.62, 0.61, 0.58, 0.62, 0.80),
        (0.64, 0.52, 0.77, 0.76, 0.99, 0.58, 0.74, 0.52, 0.49, 0.94, 0.93, 0.70, 0.53, 0.68, 0.98),
        (0.97, 0.67, 0.66, 0.94, 0.82, 0.84, 0.63, 0.62, 0.89, 0.65, 0.87, 0.95, 0.86, 0.85, 0.77),
        (0.58, 1.05, 0.92, 0.73, 0.90, 1.32, 0.95, 1.29, 0.65, 0.76, 1.26, 0.87, 0.62, 0.93, 1.21),
        (1.20, 0.91, 0.70, 1.16, 1.15, 1.14, 0.86, 0.76, 0.84, 0.84, 0.74, 0.82, 1.06, 1.05, 1.04)),
}
USUAL_WAVES = 10  # Of a stage past the first chapter that ends no chapter.

# Chests that the lessons count on, and the heroes that every player gets.
SPECIAL_CHESTS = {
    "10001": ["Gem_100", "Coin_200"],
    "10002": ["GearCoupon_1", "HeroSplinter_1_10"],
    "10003": ["Hero_10007_1", "WallStone_8", "Coin_300"],
    "10005": ["Hero_10001_1", "Gem_50"],
    "10007": ["FunGear_60003_1", "Gem_50"],
    "10010": ["Hero_10008_1", "Gem_100"],
}


@dataclass
class Stage:
    difficulty: int
    number: int
    chapter_index: int
    place: int  # Within the chapter, from 1.

    @property
    def id(self):
        return f"{self.difficulty + 1}{self.number:04}"

    @property
    def chapter(self):
        return CHAPTERS[self.chapter_index]

    @property
    def is_lesson(self):
        return self.difficulty == 0 and self.number <= len(LESSON_BOARDS)

    @property
    def waves(self):
        if self.is_lesson:
            return min(4 + self.number, 7)
        return 12 if self.place >= self.chapter.stages else 8 if self.number < 10 else USUAL_WAVES

    @property
    def worth(self):
        """The stage number that rewards go by."""
        return self.number + 25 * self.difficulty


def stages(difficulty):
    places = [(index, place) for index, chapter in enumerate(CHAPTERS) for place in range(1, chapter.stages + 1)]
    # A difficulty is passed once its last stage is open, so one more follows the last that counts.
    places.append((len(CHAPTERS) - 1, CHAPTERS[-1].stages + 1))
    return [Stage(difficulty, number, *place) for number, place in enumerate(places, 1)]


def tables(out):
    for difficulty in DIFFICULTIES:
        for stage in stages(difficulty):
            add_stage(out, stage)
            add_waves(out, stage)
            add_chests(out, stage)


def add_stage(out, stage):
    strength = round(enemy_strength(stage), 2)
    out.add("StageData", ID=stage.id, index=stage.number, LevelID=stage.id,
            Name=stage.chapter.name,
            SceneRes=f"GameScene_{stage.chapter_index + 1}", ExPacks=list(stage.chapter.packs),
            Population=balance.STAGE_MANPOWER, AtkScale=strength, HpScale=strength,
            SuggestPower=suggested_power(stage), **board_of(stage),
            **rewards(stage))


def seats(stage):
    return min(4, 1 + stage.number // 2) if stage.difficulty == 0 else 4


def suggested_power(stage):
    factors = STAGE_FACTORS[stage.difficulty][stage.chapter_index]
    return int(round(curve_power(stage) * factors[min(stage.place, len(factors)) - 1], -1))


def curve_power(stage):
    """Grows with the strength of the stage's enemies, taken against that of the heroes that the campaign expects; the
    first stages, whose enemies are weaker than those heroes, suggest less."""
    enemies = enemy_strength(stage) / balance.PRESSURE * longer_stage_strength(stage)
    margin, growth, floor = SUGGESTION[stage.difficulty]
    per_seat = margin * enemies**growth + floor * min(enemies, 1)
    return 200 + seats(stage) * STARTING_POWER * per_seat


def enemy_strength(stage):
    """The scale of the stage's enemies. The elite and nightmare stages are reached with an army that barely wins
    them, so there a stage that ends a chapter scales them down by what its two more waves add, and its last waves are
    not much stronger than those of the stages around it."""
    strength = balance.enemy_strength(stage.difficulty, stage.number)
    return strength / longer_stage_strength(stage) if stage.difficulty > 0 else strength


def last_wave_strength(waves):
    """How much stronger the last wave's enemies are than the first's, hit points and attack taken together."""
    steps = waves - 1
    return ((1 + balance.HP_PER_WAVE * steps) * (1 + balance.ATK_PER_WAVE * steps)) ** 0.5


def longer_stage_strength(stage):
    """A stage that ends a chapter has more waves than the others, and its last ones are stronger."""
    return max(1.0, last_wave_strength(stage.waves) / last_wave_strength(USUAL_WAVES))


def board_of(stage):
    if stage.is_lesson:
        return board(LESSON_BOARDS[stage.number - 1])
    pictures = CHAPTER_BOARDS[stage.chapter_index]
    turn = stage.place + stage.difficulty
    return board(pictures[turn % len(pictures)], mirrored=turn % 2 == 1)


def add_waves(out, stage):
    for number in range(1, stage.waves + 1):
        steps = number - 1
        count = balance.FIRST_WAVE_ENEMIES + balance.ENEMIES_PER_WAVE * steps
        out.add("LevelEvoData", ID=f"{stage.id}{number:03}", EnemyLevel=1,
                HpScale=round(1 + balance.HP_PER_WAVE * steps, 2), AtkScale=round(1 + balance.ATK_PER_WAVE * steps, 2),
                CritScale=balance.CRIT_CHANCE_PER_DIFFICULTY * stage.difficulty,
                **wave(minions(stage, number), count, leaders(stage, number), has_offers=not stage.is_lesson))


def minions(stage, number):
    """A chapter shows one new kind a stage. Waves grow more mixed, and every third brings back an old foe."""
    is_first_visit = stage.difficulty == 0 and stage.chapter_index == 0
    known = stage.chapter.minions[:stage.place + (not is_first_visit)]
    kinds = take(known, stage.place + number - 2, 1 if number == 1 else 2 if number < 6 else 3)
    if stage.chapter_index > 0 and number % 3 == 0:
        earlier = [enemy for chapter in CHAPTERS[:stage.chapter_index] for enemy in chapter.minions]
        kinds[-1:] = take(earlier, 5 * stage.number + number + stage.difficulty, 1)
    return kinds


def leaders(stage, number):
    """Of every five stages one ends at a wall, one with the chapter's boss and the others with lesser ones."""
    chapter, earlier = stage.chapter, CHAPTERS[max(stage.chapter_index - 1, 0)]
    has_boss = stage.place % 5 == 0 or stage.place > chapter.stages
    if number < stage.waves:
        return [chapter.captain] if has_boss and number == stage.waves // 2 + 1 else []
    if stage.is_lesson:
        return [chapter.captain] if stage.number > 1 else []
    if has_boss:
        return [chapter.boss]
    return {1: [earlier.captain], 2: [chapter.captain], 3: [chapter.wall],
            4: [earlier.boss if earlier is not chapter else chapter.captain]}[stage.place % 5]


def scrolls(stage, rarity):
    return f"HeroSplinter_{rarity}_{8 + stage.worth // 2}"


def scroll_rarity(stage):
    """Rarer scrolls come once the player is likely to own such heroes."""
    return 1 + stage.number % min(4, 1 + stage.worth // 6)


def wall_stones(stage):
    return f"WallStone_{6 + stage.worth // 2}"


def castle_stones(stage):
    return f"CastleStone_{2 + stage.worth // 6}"


def rewards(stage):
    coins, experience = 150 + 20 * stage.worth, 60 + 6 * stage.worth
    row = dict(Coin=coins, Exp=experience, Card=int(not stage.is_lesson), PassExp=experience,
               PassReward=["Gem_20", scrolls(stage, 1 + (stage.number + 1) % 2 if stage.worth > 10 else 1)],
               FailedReward=[f"Coin_{coins // 4}", f"HeroSplinter_1_{2 + stage.worth // 8}",
                             f"WallStone_{2 + stage.worth // 10}"],
               FailedRewardWeight=[60, 25, 15])
    if stage.difficulty > 0:
        row |= dict(DifficultyCoin=coins // 2, DifficultyRewardWeight=[45, 35, 20],
                    DifficultyReward=[scrolls(stage, scroll_rarity(stage)), wall_stones(stage), castle_stones(stage)])
        if stage.number % 3 == 0 or stage.number > balance.STAGES:
            row["ProgressChest"] = ("GearCoupon_3", "KingCoupon_2")[stage.difficulty - 1]
    return row


def add_chests(out, stage):
    prize = "Gem_100" if stage.place % 5 == 0 else "GearCoupon_1" if stage.place % 5 == 3 else "Gem_20"
    last = SPECIAL_CHESTS.get(stage.id, [scrolls(stage, scroll_rarity(stage)), castle_stones(stage), prize])
    halfway = [f"Coin_{100 + 15 * stage.worth}", wall_stones(stage)]
    if stage.number > balance.STAGES:
        chests = dict.fromkeys(range(1, HIDDEN_CHESTS + 1), halfway)
    else:
        chests = {stage.waves: last} if stage.is_lesson else {stage.waves // 2: halfway, stage.waves: last}
    for number, keys in chests.items():
        out.add("StageRewardData", ID=f"{stage.id}_{number}", PassReward=keys,
                Name=f"{stage.difficulty + 1}-{stage.number}-{number}")
