"""The boards that stages start with, drawn as the player sees them. Each chapter brings a new kind of obstacle."""

WIDTH, HEIGHT = 6, 4
POWER = "P"

# How a placed gear starts to work.
FOR_GEMS, FOR_VIDEO, WHEN_TOUCHED, WHEN_THAWED, AT_ONCE = range(5)


def placed(gear, start, price=0, level=1, movable=False):
    return f"{gear}_{level}_{int(not movable)}_{start}_{price}"


LEGEND = {
    **{sign: placed(71001 + size, WHEN_TOUCHED) for size, sign in enumerate("thbg")},  # Tent, hut, barracks, garrison.
    **{str(weight): placed(70000 + weight, AT_ONCE) for weight in range(1, 5)},  # Slow gears.
    "$": placed(60003, WHEN_TOUCHED),
    "+": placed(60005, WHEN_TOUCHED),
    "G": placed(60012, FOR_GEMS, price=20, level=5, movable=True),
    "V": placed(60009, FOR_VIDEO, price=1, level=5, movable=True),
    "C": placed(71007, AT_ONCE),
    "*": placed(71003, WHEN_THAWED, price=3),  # The price is in layers of ice.
    "#": placed(60002, WHEN_THAWED, price=6, level=5),
    "K": placed(71005, AT_ONCE, level=4),  # A keg's level is its count of waves.
    "L": placed(71005, AT_ONCE, level=7),
}

# The lessons of the first four stages name cells, and count the pieces that are already there. They number the
# cells as the board lays them: the bottom row first, each from the left, where these pictures begin with the top row.
LESSON_BOARDS = ["...... ..P... ...... ......"] * 3 + ["...... t.P... .....t ......"]

CHAPTER_BOARDS = [
    # Camps to reach.
    ["...... ...P.. t..... .....t", "t..... ...... ..P..h ......", "....$. .P.... ...... ....t."],
    # Slow gears in the way.
    ["...... .1P... ....1. h.....", "..1..h ...... .P.1.. ......", "$..... ..2P.. ...... ..1..h"],
    # Gears to buy, behind the mire.
    ["h2.... ...P.. .1.... ....2V", ".....G ..P.2. +..... .2...h", "V.2... ...... .2.P.. h...1."],
    # Ice, and the crucibles that melt it.
    ["*C.... ...P.. ...... ..1..t", "...... .P..C# ....*. 2.....", "..*... ..C... ....P. #C...1"],
    # Two power gears, far apart.
    ["P..2.. ...... ...... h.2..P", "..3... P....P ...... ..b3..", ".P.... ...3.$ h..... ....P."],
    # Powder kegs.
    ["...K.. .P.... ....L. h.....", "b..... .K.P.. ...... ..L..2", "....*C L.P... ....K. ......"],
    # All of it.
    ["P.3..g ....K. .L.... *C...P", "g4...P ...K.. #C.... ..P.2.", "..L..G P..4.. ....P. g3..K."],
]

ENDLESS_BOARDS = ["h..... .P..P. ...... .....h", "...... P.b... ....P. $.....", "..P... t....t ...... ...P..",
                  "+....h ..P... ...P.. h....."]


def board(picture, mirrored=False):
    """The stage columns for a picture: its rows from the top, with blanks between them."""
    cells = [(sign, f"{WIDTH - 1 - x if mirrored else x}_{HEIGHT - 1 - y}")
             for y, row in enumerate(picture.split()) for x, sign in enumerate(row) if sign != "."]
    return dict(PowerGearPos=[cell for sign, cell in cells if sign == POWER],
                FunGear=[LEGEND[sign] for sign, _ in cells if sign != POWER],
                FunGearPos=[cell for sign, cell in cells if sign != POWER])
