"""*.particles.yaml: particle definitions, which are property lists. docs/scene-files.md describes what is built."""

import plistlib

from .paint import rgb
from .source import SourceError, check_keys, number, numbers, pair

SUFFIX = ".particles.yaml"

ENDLESS = -1


def _several(check):
    return lambda value: [check(item) for item in (value if isinstance(value, list) else [value])]


def _point(value):
    return numbers(value, 2)


# The keys of a layer, and how each is checked. A pair is a range to draw from.
LAYER = {
    "pictures": _several(str), "colours": _several(rgb), "additive": bool,
    "rate": number, "burst": number, "delay": number, "every": number, "life": pair,
    "offset": _point, "area": _point, "radius": pair,
    "angle": pair, "speed": pair, "even": bool, "shape": _several(_point), "gravity": number, "drag": number,
    "size": pair, "grow": _several(number), "fade": _several(number),
    "rotation": pair, "spin": pair, "align": bool, "orbit": pair, "sway": number, "flutter": number, "twinkle": number,
}


def read(source):
    return source.mapping().items()


def plan(recipes, _catalogue):
    """The other names are presets."""
    return {name: recipe for name, recipe in recipes.items() if name.endswith(".plist")}


def link(recipe, catalogue):
    common = _inherit(recipe, catalogue)
    duration = common.pop("duration", "endless")
    layers = [_layer({**common, **_inherit(layer, catalogue)}, catalogue) for layer in common.pop("layers", [{}])]
    return {"duration": ENDLESS if duration == "endless" else number(duration), "layers": layers}


def make(recipe):
    return plistlib.dumps(recipe)


def _inherit(source, catalogue, chain=()):
    own = dict(source)
    like = own.pop("like", [])
    inherited = {}
    for name in _several(str)(like):
        if name in chain:
            raise SourceError(f"{name} is like itself")
        inherited.update(_inherit(catalogue.find("particles", name), catalogue, (*chain, name)))
    return {**inherited, **own}


def _layer(source, catalogue):
    check_keys(source, LAYER)
    layer = {key: LAYER[key](value) for key, value in source.items()}
    if not layer.get("pictures") or not (layer.get("rate") or layer.get("burst")):
        raise SourceError("a layer needs pictures, and a rate or a burst")
    for picture in layer["pictures"]:
        catalogue.find("pictures", picture)
    return layer
