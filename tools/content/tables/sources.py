"""Reads content/tables and content/text into rows and texts that remember where they were written."""

import importlib.util
import json
import sys
import traceback

from project import ContentError, shown
from tables import schema

DEFAULT_SAVE = "UserData.json"  # Lives with the tables, but is none.
ENGLISH = "EN"


class Row:
    """A table row. Columns are attributes, and one that was left out reads as its default."""

    def __init__(self, table, file, written):
        self.table, self.file, self.written = table, file, written
        self.columns = schema.tables()[table]
        self.key = written.get(schema.key_column(table), "")

    def __getattr__(self, column):
        if column in self.written:
            return self.written[column]
        if column not in self.columns:
            raise AttributeError(f"{self.table} has no column {column}")
        return self.columns[column].default()

    def __getitem__(self, column):
        return getattr(self, column)

    def as_json(self):
        return {name: self[name] for name in self.columns if self.written.get(name)}


class Content:
    """All rows and texts. This is also what a generator is given."""

    def __init__(self, folders):
        self._rows = {table: [] for table in schema.tables() if table not in schema.TEXT_TABLES}
        self._by_key = {table: {} for table in self._rows}
        self._file = None
        self.texts = {}  # key -> language -> text
        self.text_files = {}  # (key, language) -> file

        readers = {"tables/**/*.json": self._read_json, "tables/**/[!_]*.py": self._run, "text/*/*.txt": self._read_texts}
        for pattern, read in readers.items():
            for self._file in folders.files(pattern):
                read(self._file)

    def tables(self):
        return list(self._rows)

    def rows(self, table):
        return list(self._rows[table])

    def find(self, table, key):
        return self._by_key[table].get(key)

    def add(self, table, like=None, **columns):
        """Appends a row. `like` is the key of an earlier row to start from."""
        if table not in self._rows:
            raise ContentError(self._file, f'there is no table "{table}"')
        model = self.find(table, like)
        row = Row(table, self._file, (model.written if model else {}) | columns)
        if like is not None and not model:
            self._fail(row, "like", f'there is no earlier row "{like}"')

        prefix, text_columns = schema.ROW_TEXTS.get(table, ("", []))
        self._check_types(row, dict.fromkeys(text_columns, schema.Column("std::string")) | row.columns)
        self._check_key(row)
        self._rows[table].append(row)
        self._by_key[table].setdefault(row.key, row)
        for column in text_columns:
            if row.written.get(column):
                self.text(f"{prefix}_{column}_{row.key}", row[column])
        return row

    def text(self, key, text, language=ENGLISH):
        if earlier := self.text_files.get((key, language)):
            raise ContentError(self._file, f'the text "{key}" is already in {shown(earlier)}')
        self.texts.setdefault(key, {})[language] = text
        self.text_files[key, language] = self._file

    def _fail(self, row, field, message):
        raise ContentError(self._file, f'{row.table} row "{row.key}", field {field}: {message}')

    def _check_types(self, row, columns):
        for field, value in row.written.items():
            if field not in columns:
                self._fail(row, field, f"there is no such column; there are {', '.join(columns)}")
            if not columns[field].accepts(value):
                self._fail(row, field, f"expected {columns[field]}, not {value!r}")

    def _check_key(self, row):
        if not row.key:
            self._fail(row, schema.key_column(row.table), f"row {len(self._rows[row.table]) + 1} needs a key")
        earlier = self.find(row.table, row.key)
        if earlier and row.table not in schema.SHARED_KEYS:
            self._fail(row, schema.key_column(row.table), f"a row in {shown(earlier.file)} has the same key")

    def _read_json(self, file):
        if file.name == DEFAULT_SAVE:
            return
        try:
            tables = json.loads(file.read_text(encoding="utf-8"), object_pairs_hook=without_repeats)
        except ValueError as error:
            raise ContentError(file, error) from None
        if not (isinstance(tables, dict) and all(map(is_list_of_rows, tables.values()))):
            raise ContentError(file, 'expected {"SomeData": [{...}, ...], ...}')
        for table, rows in tables.items():
            for row in rows:
                self.add(table, **row)

    def _run(self, file):
        loading = importlib.util.spec_from_file_location(file.stem, file)
        generator = importlib.util.module_from_spec(loading)
        sys.path.append(str(file.parent))
        try:
            loading.loader.exec_module(generator)
            generator.tables(self)
        except ContentError:
            raise
        except Exception:
            raise ContentError(file, traceback.format_exc(limit=-2)) from None
        finally:
            sys.path.pop()

    def _read_texts(self, file):
        language = file.parent.name
        if language not in schema.vocabulary("LanguageCfType"):
            raise ContentError(file, f'"{language}" is no language code')
        for key, text in read_text_file(file):
            self.text(key, text, language)


def read_text_file(file):
    """The keys and texts of a file of content/text, in order."""
    for number, line in enumerate(file.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        key, equals, text = (part.strip(" \t") for part in line.partition("="))
        if not (key and equals) or " " in key:
            raise ContentError(file, f"line {number}: expected key = text")
        yield key, text.replace("\\n", "\n").replace("\\s", " ")


def is_list_of_rows(value):
    return isinstance(value, list) and all(isinstance(row, dict) for row in value)


def without_repeats(members):
    """JSON would silently keep only the last of two members with one name."""
    result = dict(members)
    if len(result) < len(members):
        names = [name for name, _ in members]
        repeated = next(name for name in names if names.count(name) > 1)
        raise ValueError(f'"{repeated}" is given twice in the object that begins {str(members[0])[:60]}')
    return result
