"""Plays a doll's clips the way the game's rigs do, and gives the doll as it stands at any moment."""

import math

from project import ContentError

EASES = {"Linear": lambda t: t, "SineInOut": lambda t: (1 - math.cos(t * math.pi)) / 2}
DEFAULT_EASE = "SineInOut"
CHANNELS = {"x": ("x",), "y": ("y",), "angle": ("angle",), "scale": ("scaleX", "scaleY"), "scaleX": ("scaleX",),
            "scaleY": ("scaleY",), "alpha": ("alpha",)}
IGNORED = {"color", "z", "pitch", "yaw"}  # What a flat figure does not show.


def merged(base, own):
    """Objects merge key by key; anything else is replaced."""
    if not (isinstance(base, dict) and isinstance(own, dict)):
        return own
    result = dict(base)
    for key, value in own.items():
        result[key] = merged(result.get(key), value)
    return result


def inherited(definition, lookup, depth=32):
    """A name stands for what it names; "extends" names one base or a list of them, which come first."""
    if isinstance(definition, str):
        named = lookup(definition)
        if named is None or depth == 0:
            raise ValueError(f'there is no "{definition}" to extend, or it extends itself')
        return inherited(named, lookup, depth - 1)
    bases = definition.get("extends", [])
    result = {}
    for base in [bases] if isinstance(bases, str) else bases:
        result = merged(result, inherited(base, lookup, depth - 1))
    result = merged(result, definition)
    result.pop("extends", None)
    return result


class Curve:
    def __init__(self, written, ease):
        if isinstance(written, dict):
            ease = written.get("ease", ease)
            keys = [(float(share), value) for share, value in written.items() if share != "ease"]
        elif isinstance(written, list):
            keys = [(index / max(len(written) - 1, 1), value) for index, value in enumerate(written)]
        else:
            keys = [(0.0, written)]
        if ease not in EASES:
            raise ValueError(f"the ease {ease} is not drawn here")
        self.ease = EASES[ease]
        self.keys = sorted(keys, key=lambda key: key[0])

    def at(self, share):
        later = next((index for index, key in enumerate(self.keys) if key[0] > share), len(self.keys))
        if later == 0:
            return self.keys[0][1]
        if later == len(self.keys):
            return self.keys[-1][1]
        (start, first), (end, last) = self.keys[later - 1], self.keys[later]
        return first + (last - first) * self.ease((share - start) / (end - start))


class Clip:
    def __init__(self, name, definition):
        self.name = name
        self.length = definition.get("length", 1)
        ease = definition.get("ease", DEFAULT_EASE)
        self.curves = []
        for key, written in definition.items():
            if key in ("length", "loop", "ease") or written is None:
                continue
            part, _, channel = key.rpartition(".")
            if channel in IGNORED:
                continue
            if channel not in CHANNELS:
                raise ValueError(f"{key}: there is no such channel")
            for each in CHANNELS[channel]:
                self.curves.append((part, each, Curve(written, ease)))

    def moves(self, seconds):
        """Each part's channels at that moment: offsets for x, y and angle, factors for scale, and alpha itself."""
        share = min(seconds / self.length, 1)
        moved = {}
        for part, channel, curve in self.curves:
            moved.setdefault(part, {})[channel] = curve.at(share)
        return moved


def clips(library_file, definition, names):
    """The named clips of a doll, whose clip set is `definition`, from the game's library of clip sets."""
    try:
        sets = library_file.read_text()
        import json
        sets = json.loads(sets)
        whole = inherited(definition, sets.get)
        return [Clip(name, inherited(name, whole.get)) for name in names]
    except (ValueError, TypeError) as error:
        raise ContentError(library_file, error) from None


def posed(doll, moves, placed):
    """The doll's parts, back to front, each placed on its parent as the clip has moved it, with its opacity."""
    shapes = {}
    for name, part in doll.layers():
        moved = moves.get(name, {})
        alpha = moved.get("alpha", 0 if part.hidden else 1)
        if part.on:
            alpha *= _opacity_of(doll, part.on, moves)
        if alpha <= 0 or not part.drawing.svg:
            continue
        shape = _placed_on(doll, name, part.drawing, moves, placed)
        shapes[name] = (shape, alpha)
    return [shapes[name] for name, _ in doll.layers() if name in shapes]


def _opacity_of(doll, name, moves):
    part = doll.parts[name]
    alpha = moves.get(name, {}).get("alpha", 0 if part.hidden else 1)
    return alpha * (_opacity_of(doll, part.on, moves) if part.on else 1)


def _placed_on(doll, name, shape, moves, placed):
    """Clips have y up and turn anticlockwise; the doll's drawings have y down and turn clockwise."""
    part = doll.parts[name]
    moved = moves.get(name, {})
    scale = part.scale if isinstance(part.scale, tuple) else (part.scale, part.scale)
    shape = placed(shape, at=(part.at[0] + moved.get("x", 0), part.at[1] - moved.get("y", 0)),
                   turn=part.turn - moved.get("angle", 0),
                   scale=(scale[0] * moved.get("scaleX", 1), scale[1] * moved.get("scaleY", 1)))
    return _placed_on(doll, part.on, shape, moves, placed) if part.on else shape
