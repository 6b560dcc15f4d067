"""Where each translation is written, and what a language still lacks. See docs/content.md."""

import re
from dataclasses import dataclass
from pathlib import Path

from tables import schema
from tables.sources import ENGLISH

ROW_TEXTS_FILE = "tables.txt"  # A language's translations of the texts that the tables' rows give.
GLOSSARY_FILE = "glossary.md"

PLACEHOLDER = re.compile(r"[\[【](F\d+)[\]】]")
MARKUP = re.compile(r"\[(/?)(color|b|i|size|url)(=[^\]]*)?\]")
PLURAL_CHOICE = re.compile(r"\{(F\d+)\|([^{}]*)\}")  # {F1|one:day|other:days}: words that agree with a count.
# The plural forms that each language's whole numbers take, by the Unicode plural rules, and further ones it may name.
PLURAL_FORMS = {"RU": ({"one", "few", "many"}, {"other"}), **{
    language: ({"one", "other"}, {"many"} if language in ("ES", "FR", "IT", "PT") else set())
    for language in ("EN", "DE", "ES", "FR", "IT", "PT", "HI")
}}
PICTURE_NAMES = "Image_"  # The texts of these keys name a picture, which a language gets by drawing it.


@dataclass
class Lack:
    key: str
    english: str
    source: Path  # Where the English is written.
    home: str  # The file of the language that is to hold the translation.


def languages():
    return [code for code in schema.vocabulary("LanguageCfType") if code != ENGLISH]


def home_of(content, key):
    """The file name that holds a key's translations: the English file's, or the row texts' file."""
    source = content.text_files[key, ENGLISH]
    return source.name if source.parent.parent.name == "text" else ROW_TEXTS_FILE


def needs_translation(key, english):
    """Whether a text has words: some are only numbers and placeholders, or the name of a picture."""
    words = MARKUP.sub("", PLACEHOLDER.sub("", english))
    return not key.startswith(PICTURE_NAMES) and any(letter.isalpha() for letter in words)


def lacks(content, language):
    """The texts with words in English and without a translation, grouped by the file that is to hold them."""
    found = [
        Lack(key, texts[ENGLISH], content.text_files[key, ENGLISH], home_of(content, key))
        for key, texts in content.texts.items()
        if needs_translation(key, texts.get(ENGLISH, "")) and not texts.get(language)
    ]
    order = {home: index for index, home in enumerate(dict.fromkeys(lack.home for lack in found))}
    return sorted(found, key=lambda lack: (lack.home == ROW_TEXTS_FILE, order[lack.home]))


def written(text):
    """A text as a line of a text file writes it."""
    text = text.replace("\n", "\\n")
    start = len(text) - len(text.lstrip(" "))
    end = len(text.rstrip(" "))
    return "\\s" * start + text[start:end] + "\\s" * (len(text) - end) if text.strip() else "\\s" * len(text)


def plural_faults(text, language):
    """What is wrong with a text's plural choices, as sentences: each gives a form for every plural form of the
    language, and no others."""
    needed, allowed = PLURAL_FORMS.get(language, ({"other"}, set()))
    found = []
    for parameter, forms in PLURAL_CHOICE.findall(text):
        names = [form.partition(":")[0] if ":" in form else None for form in forms.split("|")]
        if None in names:
            found.append(f"has a plural form without its name in {{{parameter}|{forms}}}")
        elif missing := sorted(needed - set(names)):
            found.append(f"lacks the plural forms {', '.join(missing)} in {{{parameter}|{forms}}}")
        elif unknown := sorted(set(names) - needed - allowed):
            found.append(f"has plural forms that {language} does not use: {', '.join(unknown)}")
    return found


def placeholders(text):
    return set(PLACEHOLDER.findall(text))


def markup(text):
    """The tags of a text in a comparable form, or None when they do not nest."""
    open_tags, tags = [], []
    for closing, name, value in MARKUP.findall(text):
        if not closing:
            open_tags.append(name)
            tags.append(f"[{name}{value}]")
        elif not open_tags or open_tags.pop() != name:
            return None
    return None if open_tags else sorted(tags)


def differences(english, translation):
    """What a translation must keep of its English text, as sentences; empty when it does."""
    found = []
    if placeholders(translation) != placeholders(english):
        found.append("has other placeholders than the English text")
    if markup(translation) is None:
        found.append("has markup that does not close")
    elif markup(translation) != markup(english):
        found.append("has other markup than the English text")
    if translation.count("\n") != english.count("\n"):
        found.append(f"has {translation.count(chr(10))} line breaks where the English has {english.count(chr(10))}")
    return found
