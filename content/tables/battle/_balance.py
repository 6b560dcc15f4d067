"""Every figure that sets how hard a battle is. The other files say what things are; this one says how strong."""

# A plain level-1 swordsman. Units give their figures as multiples of these.
BASE_HP = 100
BASE_ATK = 16
GROWTH_PER_LEVEL = 0.08  # Of the level-1 figure.
RARITY_BONUS = {1: 1.0, 2: 1.1, 3: 1.2, 4: 1.35}
ULTIMATE_STRENGTH = 6.0  # A grade-4 gear makes one unit where a grade-3 gear makes four.
COUNTER_DAMAGE = 1.5
KING_ATK = 20

# Enemies, before their stage and wave scale them.
MINION_HP, MINION_ATK = 0.45, 0.5
BOSS_HP, BOSS_ATK = 7.0, 1.6
ENEMY_WALL_HP = 1.5  # Walls take a quarter of all damage.

# Coins within a battle. The prices of hero gears are in rules/battle.json.
SPEED_GEAR_PRICES = (10, 18, 34)  # By grade.
WAVE_COINS = 30
BOSS_WAVE_COINS = 45
STAGE_MANPOWER = 4  # On top of the castle's.

# The campaign. Each difficulty expects heroes to go from one level to another, quickly at first.
STAGES = 100
# A harder difficulty starts a little below where the one before it ended: the wall and the castle make up the rest.
EXPECTED_LEVELS = ((1, 34.5), (33, 45), (45, 58))
LEVEL_CURVE = 0.85
UPGRADE_GAIN_PER_LEVEL = 0.04  # What stars, skills, army bonuses, the wall and the castle add, compounded.
PRESSURE = 1.8  # Enemy strength against that of the expected heroes.
OPENING_PRESSURE = (0.6, 0.7, 0.8, 0.9, 1.1, 1.3, 1.5, 1.65)  # In its place on the first normal stages.

# The waves of one stage.
FIRST_WAVE_ENEMIES = 4
ENEMIES_PER_WAVE = 1.6
HP_PER_WAVE = 0.14
ATK_PER_WAVE = 0.06
CRIT_CHANCE_PER_DIFFICULTY = 0.05
BOSS_ESCORT = 0.6  # The share of a wave that still comes with a boss or a wall.
WAVE_SECONDS = 10  # How long a wave takes to arrive.

# Endless: compounded for each block of five waves, on top of the enemies' rising level.
ENDLESS_BLOCKS = 40
ENDLESS_START = 1.5
ENDLESS_HP_PER_BLOCK = 1.25
ENDLESS_ATK_PER_BLOCK = 1.12

# Duels.
DUEL_LEVELS = 20
DUEL_HERO_LEVELS = 40
DUEL_ENEMY_LEVELS_PER_LEVEL = 2
DUEL_GROWTH_PER_LEVEL = 1.06
DUEL_HERO_HP = 4.0
DUEL_ULTIMATE_STRENGTH = 1.8


def body(hp, atk):
    """The stat columns of a unit with these multiples of the base figures."""
    hp, atk = round(BASE_HP * hp), round(BASE_ATK * atk, 1)
    return dict(Hp=hp, Atk=atk, HpLvUpAdd=round(hp * GROWTH_PER_LEVEL, 2), AtkLvUpAdd=round(atk * GROWTH_PER_LEVEL, 2))


def expected_level(difficulty, number):
    first, last = EXPECTED_LEVELS[difficulty]
    return first + (last - first) * ((number - 1) / (STAGES - 1)) ** LEVEL_CURVE


def hero_strength(level):
    """A hero's attack and hit points against those at level 1, with the upgrades that usually come by then."""
    return (1 + GROWTH_PER_LEVEL * (level - 1)) * (1 + UPGRADE_GAIN_PER_LEVEL) ** (level - 1)


def is_opening(difficulty, number):
    """The first normal stages teach the game, with enemies weaker than the heroes that they expect."""
    return difficulty == 0 and number <= len(OPENING_PRESSURE)


def enemy_strength(difficulty, number):
    pressure = OPENING_PRESSURE[number - 1] if is_opening(difficulty, number) else PRESSURE
    return pressure * hero_strength(expected_level(difficulty, number))
