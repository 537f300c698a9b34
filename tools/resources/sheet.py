"""A labelled contact sheet of built pictures, for looking at a whole family at once."""

import base64
import fnmatch
import html
import math
import re

from . import pictures
from .source import SourceError

WIDTH = 1600
LABEL_HEIGHT = 18
MARGIN = 6
LARGEST_ZOOM = 2


def draw(folder, patterns, target):
    names = [str(path.relative_to(folder)) for path in folder.rglob("*.png")]
    names = sorted((name for name in names if any(fnmatch.fnmatch(name, pattern) for pattern in patterns)),
                   key=lambda name: re.sub(r"\d+", lambda digits: digits[0].zfill(6), name))
    if not names:
        raise SourceError(f"no picture matches {' '.join(patterns)}")
    columns = min(10, max(2, math.ceil(math.sqrt(len(names) * 1.4))))
    side = WIDTH // columns
    row_height = side + LABEL_HEIGHT
    cells = [f'<g transform="translate({index % columns * side} {index // columns * row_height})">'
             f"{_cell(name, (folder / name).read_bytes(), side)}</g>" for index, name in enumerate(names)]
    target.write_bytes(pictures.rasterise(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" '
        f'height="{math.ceil(len(names) / columns) * row_height}">'
        f'<rect width="100%" height="100%" fill="#eef0f6"/>{"".join(cells)}</svg>'))


def _cell(name, png, side):
    width, height = pictures.points(png)
    zoom = min(LARGEST_ZOOM, (side - 2 * MARGIN) / max(width, height))
    frame = (f'x="{(side - width * zoom) / 2}" y="{(side - height * zoom) / 2}" '
             f'width="{width * zoom}" height="{height * zoom}"')
    label = f"{name.removesuffix('.png')} {width:g}x{height:g}"
    return (f'<rect {frame} fill="#c9d3e6"/>'
            f'<image {frame} href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
            f'<text x="{side / 2}" y="{side + 10}" text-anchor="middle" font-family="sans-serif" '
            f'font-size="{min(14, side * 1.75 / len(label))}">{html.escape(label)}</text>')
