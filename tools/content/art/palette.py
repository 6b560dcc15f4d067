"""The game's colours. A family is written "gold" (its main tone), "gold.light" or "gold.dark"."""

import re

FAMILIES = {
    "gold": ("#ffd84a", "#f2a516", "#b86e0c"),
    "green": ("#8be04e", "#4fb52e", "#2e7d22"),
    "blue": ("#62c8ff", "#2f8fe8", "#1c5cb0"),
    "red": ("#ff7b6b", "#e8413f", "#a52532"),
    "violet": ("#cf8bff", "#9a4fe0", "#6430a8"),
    "orange": ("#ffb14a", "#f57c1f", "#b34d10"),
    "steel": ("#dfe7f2", "#a5b3c9", "#6b7894"),
    "wood": ("#d99a5b", "#b0703a", "#7a4724"),
    "night": ("#51467c", "#3a315e", "#262043"),
}
SINGLES = {"ink": "#2b1d3a", "paper": "#fff3d9", "text": "#6a4326", "skin": "#ffd2a6", "white": "#ffffff"}
RARITIES = ["steel", "blue", "violet", "orange", "red"]

_TONES = ("light", "main", "dark")
_HEX = re.compile(r"#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})")


def color(name):
    """A palette name or a hex colour, either perhaps with a tone, as a hex colour."""
    base, _, tone = name.partition(".")
    if base in FAMILIES:
        tones = FAMILIES[base]
    elif _HEX.fullmatch(main := SINGLES.get(base, base)):
        tones = (_blend(main, "#ffffff", 0.35), main, _blend(main, SINGLES["ink"], 0.3)) if tone else (main,) * 3
    else:
        raise ValueError(f'there is no colour "{name}"')
    if tone and tone not in _TONES:
        raise ValueError(f'"{name}": the tones are {", ".join(_TONES)}')
    return tones[_TONES.index(tone or "main")]


def mix(first, second, share):
    """`first` with a share (0 to 1) of `second`."""
    return _blend(color(first), color(second), share)


def _blend(first, second, share):
    return "#" + bytes(round(a + (b - a) * share) for a, b in zip(_channels(first), _channels(second))).hex()


def _channels(hex_color):
    digits = hex_color[1:]
    return bytes.fromhex(digits if len(digits) == 6 else "".join(digit * 2 for digit in digits))
