"""*.skeletons.yaml: a skeleton file and its atlas file. docs/scene-files.md describes both."""

from .scenes import PLAIN, Scene
from .source import SourceError, check_keys, json_bytes, number, numbers

SUFFIX = ".skeletons.yaml"

POSE = ("scale", "rotation", "opacity", "colour", "visible")


def read(source):
    for stem, skeleton in source.mapping().items():
        check_keys(skeleton, ("atlas", "images", "armatures"))
        armatures = {name: _armature(armature, skeleton["images"]) for name, armature in skeleton["armatures"].items()}
        yield f"{stem}_ske.json", {"armatures": armatures}
        yield f"{stem}_tex.json", {"picture": skeleton["atlas"], "images": skeleton["images"]}


def link(recipe, catalogue):
    """An atlas's boxes are written in its drawing's coordinates, and built in its picture's."""
    if "picture" not in recipe:
        return recipe
    left, top = catalogue.find("pictures", recipe["picture"])["box"][:2]
    boxes = {name: numbers(box, 4) for name, box in recipe["images"].items()}
    return {**recipe, "images": {name: [x - left, y - top, *size] for name, (x, y, *size) in boxes.items()}}


def make(recipe):
    return json_bytes(recipe)


def _armature(source, images):
    check_keys(source, ("bones", "animations"))
    bones, slots = {}, []
    for name, bone in source["bones"].items():
        check_keys(bone, ("parent", "at", "image", "offset", *POSE))
        if "parent" in bone and bone["parent"] not in bones:
            raise SourceError(f"{name}: its parent must come before it")
        bones[name] = {"name": name, "position": numbers(bone.get("at", [0, 0]), 2),
                       **{key: PLAIN.get(key, str)(bone[key]) for key in ("parent", *POSE) if key in bone}}
        if "image" in bone:
            if bone["image"] not in images:
                raise SourceError(f"{name}: there is no image {bone['image']!r}")
            slots.append({"bone": name, "image": bone["image"], "offset": numbers(bone.get("offset", [0, 0]), 2)})
    animations = {name: _animation(animation, bones) for name, animation in source["animations"].items()}
    return {"bones": list(bones.values()), "slots": slots, "animations": animations}


def _animation(source, bones):
    check_keys(source, ("length", "plays", "keys"))
    check_keys(source["keys"], bones)
    scene = Scene(catalogue=None)
    tracks = {name: scene.tracks(keys, bones[name]) for name, keys in source["keys"].items()}
    return {"length": number(source.get("length", scene.last_key)), "plays": source.get("plays", 0), "bones": tracks}
