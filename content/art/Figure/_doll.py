"""Cut-out dolls, and the five ways of putting one together. All face right, stand on the origin and have y down."""

from dataclasses import dataclass

from Figure._shapes import *

# The parts that content/clips/figures.json moves, back to front.
LAYERS = ("shadow figure aura cape wing tail legBackFar legFrontFar legBack legFront mount body load head halo muzzle "
          "shield weapon").split()
BATTLE_SCALE = 0.8

UNITS = {}


def unit(name, looks=0):
    """Registers the function that makes a unit's doll. One with several looks is given the look's number, from 1."""
    def register(make):
        UNITS[name] = [make(look) for look in range(1, looks + 1)] if looks else [make()]
        return make

    return register


@dataclass
class Part:
    drawing: Shape  # Its joint is the origin.
    on: str = None
    at: tuple = (0, 0)
    turn: float = 0
    scale: float = 1
    hidden: bool = False  # Until a clip shows it.


class Doll:
    def __init__(self, rig, attack, shadow=26):
        self.clips = {"extends": [rig, attack]}
        self.size = 1
        self.parts = {"shadow": Part(dot(0, 0, shadow, "ink", 8, opacity=0.25)), "figure": Part(placed())}

    def add(self, name, drawing, on, at=(0, 0), **placement):
        self.parts[name] = Part(placed(drawing), on, at, **placement)
        return self

    def paint(self, name, *shapes):
        """Draws over a part."""
        self.parts[name].drawing = placed(self.parts[name].drawing, shapes)
        return self

    def sized(self, size):
        self.size = size
        return self

    def slams_at(self, seconds):
        """Retimes Skill2, so that it lands when the unit's skill strikes."""
        self.clips["Skill2"] = {"length": round(seconds / 0.68, 2)}
        return self

    def layers(self):
        return sorted(self.parts.items(), key=lambda item: LAYERS.index(item[0]))

    def at_rest(self, only=LAYERS):
        return placed(self._in_place(part.drawing, part) for name, part in self.layers() if name in only and not part.hidden)

    def _in_place(self, shape, part):
        shape = placed(shape, at=part.at, turn=part.turn, scale=part.scale)
        return self._in_place(shape, self.parts[part.on]) if part.on else shape


def boot(color="wood.dark"):
    return solid("M-6-2H6V5Q11 6 10 12H-6Z", color)


def _upper_body(doll, head, weapon, shield, reach, neck):
    doll.add("head", placed(head, at=(0, -20)), "body", neck)
    doll.add("weapon", weapon, "body", (reach, -13), turn=18)
    return doll.add("shield", shield, "body", (5 - reach, -13))


def foot(body, head, weapon=None, shield=None, legs=boot(), attack="swing", reach=26, neck=(0, -27), rig="foot"):
    """`head` is drawn around its centre, and `reach` is how far out the hands are."""
    doll = Doll(rig, attack, shadow=reach)
    doll.add("legBack", legs, "figure", (-reach // 3 - 1, -12)).add("legFront", legs, "figure", (reach // 3, -12))
    return _upper_body(doll.add("body", body, "figure", (0, -9)), head, weapon, shield, reach, neck)


def machine(*pieces, **options):
    return foot(*pieces, rig="machine", **options)


def flier(body, head, weapon=None, shield=None, wings=None, attack="cast", reach=26, neck=(0, -27)):
    doll = Doll("flier", attack, shadow=20).add("body", body, "figure", (0, -26)).add("wing", wings, "body", (-8, -20))
    return _upper_body(doll, head, weapon, shield, reach, neck)


@dataclass
class Animal:
    """The trunk is drawn around its centre, and the other pieces from their joints."""
    trunk: list
    head: list
    tail: list
    leg: list
    height: float = 27
    half: float = 28
    neck: tuple = (24, -8)


def _on_four_legs(doll, animal, trunk, head):
    hip, rise = animal.half * 0.58, -18
    for name, x in (("legBack", -hip), ("legFront", hip - 4)):
        doll.add(name + "Far", animal.leg, "figure", (x + 8, rise - 3)).add(name, animal.leg, "figure", (x - 2, rise))
    doll.add(trunk, animal.trunk, "figure", (0, -animal.height)).add(head, animal.head, trunk, animal.neck)
    return doll.add("tail", animal.tail, trunk, (4 - animal.half, -5))


def beast(animal):
    return _on_four_legs(Doll("beast", "bite", shadow=animal.half + 8), animal, "body", "head")


def rider(animal, body, head, weapon, shield=None, attack="swing", scale=0.86):
    doll = _on_four_legs(Doll("rider", attack, shadow=animal.half + 8), animal, "mount", "muzzle")
    doll.add("body", [placed(boot(), at=(2, 0)), body], "mount", (-9, 16 - animal.height), scale=scale)
    return _upper_body(doll, head, weapon, shield, 24, (0, -27)).sized(0.92)
