"""Translations agree with the English and can be drawn, and the texts and rules that the code asks for exist."""

import re
from functools import cache

from art import typefaces
from project import ROOT, read_json
from tables import translations
from tables.demands import content_of
from tables.sources import ENGLISH

# Languages whose every text is translated, and which therefore must stay so. A language joins when it is complete.
STRICT_LANGUAGES = [
    ENGLISH,
    # Languages of East, South and South-East Asia.
    "ZH_CN",
    "ZH_TW",
    "JP",
    "KR",
    "TH",
    "HI",
    # Languages of Europe, Indonesia, Malaysia and Vietnam.
    "DE",
    "ES",
    "FR",
    "IT",
    "PT",
    "RU",
    "ID",
    "MS",
    "VN",
]
TEXT_REQUEST = re.compile(r'\b(?:Lz\(\)\.GetText|GetTextByParam)\(\s*"(\w+)"\s*[,)]')
NUMBERED_KEY = re.compile(r'"([A-Z][A-Za-z]+_\d{3})"')  # Also where a key is handed on, and looked up elsewhere.
ROW_REQUEST = re.compile(r'\b(\w+Data)Handler::Instance\(\)\s*\.Get(?:ByKey)?\(\s*"(\w+)"\s*\)')
RULE_REQUEST = re.compile(r'\bGameRule\("(\w+)"\)')


def check(context):
    content = content_of(context)
    check_translations(context, content)
    check_glyphs(context, content)
    for language in STRICT_LANGUAGES:
        check_complete(context, content, language)
    for file in sorted(ROOT.glob("src/**/*.cpp")):
        check_requests(context, content, file)


def check_translations(context, content):
    for (key, language), file in content.text_files.items():
        english = content.texts[key].get(ENGLISH)
        for fault in translations.plural_faults(content.texts[key][language], language):
            context.error(file, fault, row=key)
        if language == ENGLISH:
            continue
        if english is None:
            context.error(file, "has no English text", row=key)
            continue
        if file.name != (home := translations.home_of(content, key)):
            context.error(file, f"belongs in {language}/{home}", row=key)
        for difference in translations.differences(english, content.texts[key][language]):
            context.error(file, difference, row=key)


def check_complete(context, content, language):
    folder = context.source / "text" / language
    for lack in translations.lacks(content, language):
        context.error(folder / lack.home, f"has no translation of the English in {lack.source.name}", row=lack.key)
    if language != ENGLISH and not (folder / translations.GLOSSARY_FILE).exists():
        context.error(folder / translations.GLOSSARY_FILE, "is missing: a complete language has a glossary")


def check_glyphs(context, content):
    """Every character of a language's texts is in one of the faces of the font that the game uses for it."""
    fonts = read_json(context.output / "fonts.json")
    for language, font in read_json(context.source / "fonts.json")["languages"].items():
        if font not in fonts:
            context.error(context.source / "fonts.json", f"{language} is to use the unknown font {font}")
            continue
        drawn = set().union(*(faces_characters(context.output, face["file"], face["index"]) for face in fonts[font]))
        for (key, written_in), file in content.text_files.items():
            if written_in == language and (lacking := set(content.texts[key][language]) - drawn - {"\n"}):
                shown = " ".join(f"{letter} (U+{ord(letter):04X})" for letter in sorted(lacking))
                context.error(file, f"has characters that the font {font} cannot draw: {shown}", row=key)


@cache
def faces_characters(output, file, index):
    return frozenset(map(chr, typefaces.characters(output / file, index)))


def check_requests(context, content, file):
    code = file.read_text(encoding="utf-8")
    for key in sorted(set(TEXT_REQUEST.findall(code) + NUMBERED_KEY.findall(code)) - set(content.texts)):
        context.missing("text", key, file)
    rules = [("GameRuleData", key) for key in RULE_REQUEST.findall(code)]
    for table, key in sorted(set(ROW_REQUEST.findall(code) + rules)):
        if table in content.tables() and not content.find(table, key):
            context.missing(table, key, file)
