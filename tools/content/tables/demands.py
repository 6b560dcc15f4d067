"""The one-line demands that checks make of the tables. See docs/tables.md."""

import re
from functools import cache

from tables import schema
from tables.sources import ENGLISH, Content

# Reward keys whose second part is the key of a row, and those whose second part is a rarity.
REWARD_ROWS = {
    "Hero": "HeroData",
    "King": "HeroData",
    "Kingfragment": "HeroData",
    "FunGear": "FunGearData",
    "CastleSkin": "CastleSkinData",
    "Sticker": "StickerData",
}
REWARD_RARITIES = {"HeroSplinter", "KingSplinter", "VIPCard", "SVIPCard", "HeroRank"}


@cache
def content_of(context):
    return Content(context)


def always(_row):
    return True


class Cell:
    """One value of a column, or one item of a list column: what a test of `Demands.each` is given."""

    def __init__(self, demands, row, field, value):
        self.context, self.content = demands.context, demands.content
        self.row, self.value = row, value
        self.place = dict(file=row.file, row=row.key, field=f"{row.table}.{field}")

    def error(self, message):
        self.context.error(message=f'"{self.value}" {message}', **self.place)

    def require_row(self, table, key):
        if not self.content.find(table, key):
            self.context.missing(table, key, **self.place)

    def fill(self, template):
        return template.format(self.value, row=self.row)


class Demands:
    def __init__(self, context):
        self.context = context
        self.content = content_of(context)

    def each(self, columns, test, when=always):
        """Tests every value of "Table.Column Column ...". Empty texts are passed over."""
        for row, field in self._places(columns, when):
            values = row[field] if isinstance(row[field], (list, tuple)) else [row[field]]
            for value in values:
                if value != "":
                    test(Cell(self, row, field, value))

    def holds(self, column, condition, message, when=always):
        """Every row meets a condition; `column` is where the message points."""
        for row, field in self._places(column, when):
            if not condition(row):
                self.context.error(row.file, message, row.key, f"{row.table}.{field}")

    def same_length(self, columns):
        first, *others = columns.partition(".")[2].split()
        alike = lambda row: all(len(row[other]) == len(row[first]) for other in others)
        self.holds(columns.split()[0], alike, f"must be as long as {' and '.join(others)}")

    def never_falls(self, column, when=always):
        places = list(self._places(column, when))
        for (earlier, field), (row, _) in zip(places, places[1:]):
            if row[field] < earlier[field]:
                self.context.error(row.file, "is lower than in the row before", row.key, f"{row.table}.{field}")

    def rows(self, table, keys):
        """The table has rows with these keys: a list, or one text with blanks."""
        for key in keys.split() if isinstance(keys, str) else keys:
            if not self.content.find(table, key):
                self.context.missing(table, key, self.context.source / "tables")

    def _places(self, columns, when):
        table, _, fields = columns.partition(".")
        return ((row, field) for row in self.content.rows(table) if when(row) for field in fields.split())


def row_of(table, key=lambda value: value):
    return lambda cell: cell.require_row(table, key(cell.value))


def first_part(value):
    return value.partition("_")[0]


def one_of(words):
    """`words` is a list, or the name of a vocabulary header such as "HeroType"."""
    words = schema.vocabulary(words) if isinstance(words, str) else words
    return lambda cell: cell.value in words or cell.error(f"is none of {', '.join(map(str, words))}")


def matches(pattern):
    return lambda cell: re.fullmatch(pattern, str(cell.value)) or cell.error(f"does not match {pattern}")


def text_key(template="{}"):
    def test(cell):
        if ENGLISH not in cell.content.texts.get(cell.fill(template), {}):
            cell.context.missing("text", cell.fill(template), **cell.place)

    return test


def picture(template="{}"):
    return lambda cell: cell.context.require_picture(cell.fill(template), **cell.place)


def reward_key(template="{}"):
    def test(cell):
        kind, *parts = cell.fill(template).split("_")
        if kind not in schema.vocabulary("UserItemType") or kind == "Machine":
            return cell.error("does not begin with an item type")
        if kind in ("Head", "HeadFrame"):
            return parts or cell.error("needs an id")

        takes_rarity = kind in REWARD_RARITIES or kind.startswith("Random")
        form = r"[^_]+_\d+" if kind in REWARD_ROWS else r"\d_\d+" if takes_rarity else r"\d+"
        if not re.fullmatch(form, "_".join(parts)):
            middle = "id_" if kind in REWARD_ROWS else "rarity_" if takes_rarity else ""
            return cell.error(f"is not of the form {kind}_{middle}count")
        if kind in REWARD_ROWS:
            cell.require_row(REWARD_ROWS[kind], parts[0])

    return test
