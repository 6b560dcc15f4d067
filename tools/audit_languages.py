#!/usr/bin/env python3
"""Plays every script of tools/shots on a device set to each language, so that every screen is audited in it.

Each language fails on what the audits find, and on a screen that no script audits.

    tools/audit_languages.py TH HI      those two
    tools/audit_languages.py            every language but English
"""

import argparse
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# A device locale that the game serves with each of its languages.
LOCALES = {
    "ZH_CN": "zh_CN", "ZH_TW": "zh_TW", "JP": "ja_JP", "KR": "ko_KR", "TH": "th_TH", "HI": "hi_IN",
    "DE": "de_DE", "ES": "es_ES", "FR": "fr_FR", "IT": "it_IT", "PT": "pt_BR", "RU": "ru_RU",
    "ID": "id_ID", "MS": "ms_MY", "VN": "vi_VN",
}


def play(driver, script, locale):
    """The driver's complaint or None, and the screens that its audits looked at."""
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([driver, "--seed", "1", "--system-language", locale, script],
                                cwd=folder, capture_output=True, text=True)
    complaint = result.returncode and (result.stdout + result.stderr).strip().splitlines()[-12:]
    return complaint, audited_screens(result.stdout)


def audited_screens(output):
    return {screen for line in output.splitlines() if line.startswith("audited ") for screen in line.split()[1:]}


def every_screen(driver):
    result = subprocess.run([driver, "-"], input="screens all\n", capture_output=True, text=True, check=True)
    return set(result.stdout.split())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("languages", nargs="*", default=list(LOCALES), help="language codes")
    parser.add_argument("--driver", default=ROOT / "build/cogkeep-drive")
    parser.add_argument("--jobs", type=int, default=3, help="drivers at once")
    options = parser.parse_args()
    if unknown := set(options.languages) - set(LOCALES):
        parser.error(f"unknown languages {', '.join(sorted(unknown))}; there are {', '.join(LOCALES)}")

    runs = [(language, script) for language in options.languages for script in sorted(ROOT.glob("tools/shots/*.drive"))]
    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda run: play(options.driver, run[1], LOCALES[run[0]]), runs))
    failed = 0
    audited = {language: set() for language in options.languages}
    for (language, script), (complaint, screens) in zip(runs, results):
        audited[language] |= screens
        if complaint:
            failed += 1
            print(f"{language} {script.name}:", *complaint, sep="\n    ")
    print(f"{len(runs) - failed} of {len(runs)} runs passed")
    screens = every_screen(options.driver)
    for language, seen in audited.items():
        if unseen := screens - seen:
            failed += 1
            print(f"{language}: {len(unseen)} screens are audited by no script:", *sorted(unseen))
    return int(bool(failed))


if __name__ == "__main__":
    sys.exit(main())
