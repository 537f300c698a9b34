"""*.fonts.yaml: bitmap fonts, whose picture is one row of equal cells."""

from .source import check_keys, json_bytes, number

SUFFIX = ".fonts.yaml"


def read(source):
    return source.mapping().items()


def link(recipe, catalogue):
    check_keys(recipe, ("picture", "characters", "advance"))
    width, height = catalogue.find("pictures", recipe["picture"])["box"][2:]
    cell = width / len(recipe["characters"])
    advance = number(recipe.get("advance", cell))
    return {"picture": recipe["picture"],
            "glyphs": {character: {"box": [index * cell, 0, cell, height], "advance": advance}
                       for index, character in enumerate(recipe["characters"])}}


def make(recipe):
    return json_bytes(recipe)
