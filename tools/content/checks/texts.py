"""Translations agree with the English, and the texts and rules that the code asks for by name exist."""

import re

from project import ROOT
from tables.demands import content_of
from tables.sources import ENGLISH

PLACEHOLDER = re.compile(r"[\[【](F\d+)[\]】]")
TEXT_REQUEST = re.compile(r'\b(?:Lz\(\)\.GetText|GetTextByParam)\(\s*"(\w+)"\s*[,)]')
NUMBERED_KEY = re.compile(r'"([A-Z][A-Za-z]+_\d{3})"')  # Also where a key is handed on, and looked up elsewhere.
ROW_REQUEST = re.compile(r'\b(\w+Data)Handler::Instance\(\)\s*\.Get(?:ByKey)?\(\s*"(\w+)"\s*\)')
RULE_REQUEST = re.compile(r'\bGameRule\("(\w+)"\)')


def check(context):
    content = content_of(context)
    check_translations(context, content)
    for file in sorted(ROOT.glob("src/**/*.cpp")):
        check_requests(context, content, file)


def check_translations(context, content):
    for (key, language), file in content.text_files.items():
        english = content.texts[key].get(ENGLISH)
        if english is None:
            context.error(file, "has no English text", row=key)
        elif set(PLACEHOLDER.findall(content.texts[key][language])) != set(PLACEHOLDER.findall(english)):
            context.error(file, "has other placeholders than the English text", row=key)


def check_requests(context, content, file):
    code = file.read_text(encoding="utf-8")
    for key in sorted(set(TEXT_REQUEST.findall(code) + NUMBERED_KEY.findall(code)) - set(content.texts)):
        context.missing("text", key, file)
    rules = [("GameRuleData", key) for key in RULE_REQUEST.findall(code)]
    for table, key in sorted(set(ROW_REQUEST.findall(code) + rules)):
        if table in content.tables() and not content.find(table, key):
            context.missing(table, key, file)
