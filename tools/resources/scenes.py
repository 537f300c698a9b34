"""*.scenes.yaml: scene files. docs/scene-files.md describes the JSON that the engine reads."""

from .paint import rgb
from .source import SourceError, check_keys, json_bytes, number, numbers, pair

SUFFIX = ".scenes.yaml"

LAYOUT_SIZE = [1024, 680]
EASES = ("sine", "linear", "in", "out", "backIn", "backOut", "hold")
# The key that decides a node's type; the first that is present wins.
TYPES = {"picture": "sprite", "font": "bitmapLabel", "text": "label", "textId": "label", "bar": "bar", "clip": "panel",
         "particles": "particles"}
CENTRED_TYPES = ("sprite", "bitmapLabel", "label", "bar")
# The keys that name something made elsewhere, and its kind.
FILES = {"picture": "pictures", "bar": "pictures", "font": "fonts", "particles": "particles"}
REFERENCES = {**FILES, "textId": "texts"}


def _one_of(*choices):
    def check(value):
        if value not in choices:
            raise SourceError(f"expected one of {', '.join(map(str, choices))}, not {value!r}")
        return value
    return check


def _whole(value):
    return round(number(value))


def _opacity(value):
    if not 0 <= number(value) <= 255 or 0 < value < 1:
        raise SourceError(f"an opacity is a whole number from 0 to 255, not {value}")
    return round(value)


def _outline(value):
    colour, width = value
    return {"colour": rgb(colour), "width": number(width)}


# The keys that go into the file under their own names, and how each is checked.
PLAIN = {"name": str, "tag": _whole, "z": _whole, "scale": pair, "rotation": number, "visible": _one_of(True, False),
         "opacity": _opacity, "colour": rgb, "text": str, "fontSize": number, "percent": number, "outline": _outline,
         "align": _one_of("left", "centre", "right")}
ANIMATED = ("at", "move", "scale", "rotation", "opacity", "colour", "visible", "picture")
NODE_KEYS = {*PLAIN, *REFERENCES, "clip", "at", "anchor", "size", "pivot", "box", "keys", "children"}


def read(source):
    return source.mapping().items()


def link(recipe, catalogue):
    root = dict(recipe or {})
    length = root.pop("length", None)
    animations = {str(name): numbers(span, 2) for name, span in root.pop("animations", {}).items()}
    box = root.setdefault("box", [0, 0, *numbers(root.get("size", LAYOUT_SIZE), 2)])
    scene = Scene(catalogue)
    built = scene.node(root, (box[0], box[1] + box[3]))
    if length is None:
        length = max([scene.last_key, *(end for _, end in animations.values())])
    return {"root": built, "length": number(length), "animations": animations}


def make(recipe):
    return json_bytes(recipe)


class Scene:
    """Turns nodes as they are written into nodes as the engine reads them.

    A "corner" is the point of the drawing (y down) that lies at the origin of a node's own space (y up).
    """

    def __init__(self, catalogue):
        self.catalogue = catalogue
        self.last_key = 0

    def node(self, source, parent_corner):
        try:
            check_keys(source, NODE_KEYS)
            node = {"type": next((kind for key, kind in TYPES.items() if source.get(key, False) is not False), "node")}
            node.update({"file" if key in FILES else key: self._value(key, value) for key, value in source.items()
                         if key in PLAIN or key in REFERENCES})
            corner = self._place(source, node, parent_corner)
            if source.get("keys"):
                node["tracks"] = self.tracks(source["keys"], node)
            if source.get("children"):
                node["children"] = [self.node(child, corner) for child in source["children"]]
            return node
        except SourceError as error:
            label = isinstance(source, dict) and (source.get("name") or source.get("picture"))
            raise SourceError(f"{label}: {error}" if label else error) from None

    def _value(self, key, value):
        if key in PLAIN:
            return PLAIN[key](value)
        if (key, value) != ("picture", ""):
            self.catalogue.find(REFERENCES[key], value)
        return value

    def _place(self, source, node, parent_corner):
        """Fills in the node's position, anchor and size, and returns its corner."""
        picture = source.get("picture") or source.get("bar")
        drawn = self.catalogue.find("pictures", picture)["box"] if picture else None
        box = numbers(source["box"], 4) if "box" in source else drawn
        pivot = numbers(source["pivot"], 2) if "pivot" in source else None
        anchor = pair(source.get("anchor", 0.5 if node["type"] in CENTRED_TYPES else 0))
        if "size" in source:
            node["size"] = numbers(source["size"], 2)
        elif box and not drawn:
            node["size"] = box[2:]

        if box:
            left, top, width, height = box
            if pivot and width and height:
                anchor = [(pivot[0] - left) / width, (top + height - pivot[1]) / height]
            place = (left + anchor[0] * width, top + height - anchor[1] * height)
            left, top, width, height = drawn or box
            corner = (left, top + height)
        else:
            place = pivot or ((0, 0) if "at" in source else parent_corner)
            width, height = node.get("size", (0, 0))
            corner = (place[0] - anchor[0] * width, place[1] + anchor[1] * height)

        position = source.get("at", [place[0] - parent_corner[0], parent_corner[1] - place[1]])
        node["position"] = [round(value, 3) for value in numbers(position, 2)]
        node["anchor"] = [round(value, 6) for value in anchor]
        return corner

    def tracks(self, keys, node):
        check_keys(keys, (*ANIMATED, "ease"))
        if "at" in keys and "move" in keys:
            raise SourceError("keys may have at or move, not both")
        return {"position" if name in ("at", "move") else name: self._track(name, keys, node)
                for name in ANIMATED if name in keys}

    def _track(self, name, keys, node):
        if not isinstance(keys[name], dict) or not keys[name]:
            raise SourceError(f"the keys of {name} must map seconds to values")
        track = []
        for time in sorted(keys[name], key=number):
            key = keys[name][time]
            key = key if isinstance(key, dict) else {"value": key}
            check_keys(key, ("value", "ease"))
            if name in ("at", "move"):
                start = node["position"] if name == "move" else (0, 0)
                value = [round(a + b, 3) for a, b in zip(start, numbers(key["value"], 2))]
            else:
                value = self._value(name, key["value"])
            ease = _one_of(*EASES)(key.get("ease", keys.get("ease", "sine")))
            track.append({"time": time, "value": value, "ease": ease})
            self.last_key = max(self.last_key, time)
        if name in ("visible", "picture") and track[0]["time"] > 0:
            track.insert(0, {"time": 0, "value": node.get("visible", True) if name == "visible" else node["file"]})
        return track
