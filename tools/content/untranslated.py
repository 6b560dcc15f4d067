#!/usr/bin/env python3
"""Lists the texts that languages still lack, as lines to translate under the headings of the files that hold them.

    tools/content/untranslated.py JP            every text that JP lacks
    tools/content/untranslated.py JP --in shop  only those of JP/shop.txt
    tools/content/untranslated.py --count       how many each language lacks
"""

import argparse
import signal
import sys
from itertools import groupby

import project
from project import ContentError, shown
from tables import translations
from tables.sources import ENGLISH, Content


def listing(lacks, language):
    lines = []
    for home, group in groupby(lacks, key=lambda lack: lack.home):
        lines.append(f"## content/text/{language}/{home}")
        for source, texts in groupby(group, key=lambda lack: lack.source):
            lines.append(f"# from {shown(source)}")
            lines += [f"{lack.key} = {translations.written(lack.english)}" for lack in texts]
        lines.append("")
    return lines


def main():
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # Quietly, into `head`.
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("language", nargs="?", help="a language code, such as ZH_CN")
    parser.add_argument("--in", dest="file", help="only the texts of this file of the language, such as shop or tables")
    parser.add_argument("--count", action="store_true", help="count what each language lacks")
    project.add_folder_options(parser)
    options = parser.parse_args()
    if options.language not in translations.languages() and not options.count:
        parser.error(f"expected one of {', '.join(translations.languages())}")

    try:
        content = Content(project.Folders(options.source, options.output))
    except ContentError as error:
        sys.exit(str(error))
    if options.count:
        total = sum(translations.needs_translation(key, texts.get(ENGLISH, "")) for key, texts in content.texts.items())
        for language in translations.languages():
            print(f"{language:6} lacks {len(translations.lacks(content, language)):5} of {total} texts")
        return
    lacks = translations.lacks(content, options.language)
    if options.file:
        lacks = [lack for lack in lacks if lack.home == f"{options.file.removesuffix('.txt')}.txt"]
    print("\n".join(listing(lacks, options.language)))


if __name__ == "__main__":
    main()
