"""Gathers content/tables and content/text into one file per table. See docs/tables.md."""

from project import ASSET_ROOT, ROOT, read_json

INPUTS = ["tables", "text", ROOT / "src/config/tables", ROOT / "src/config/vocabulary"]


def build(context):
    from tables import schema
    from tables.sources import DEFAULT_SAVE, Content

    content = Content(context)
    tables = {table: [row.as_json() for row in content.rows(table)] for table in content.tables()}

    screen_texts, row_texts = [], []
    for key, translations in content.texts.items():
        (row_texts if key.startswith(schema.ROW_TEXT_PREFIXES) else screen_texts).append({"code": key, **translations})
    tables |= zip(schema.TEXT_TABLES, (screen_texts, row_texts))

    for table, rows in tables.items():
        context.write_json(f"{ASSET_ROOT}MyData/{table}.json", {f"{table}List": rows})
    for file in context.files(f"tables/{DEFAULT_SAVE}"):
        context.write_json(f"{ASSET_ROOT}MyData/{DEFAULT_SAVE}", read_json(file))
