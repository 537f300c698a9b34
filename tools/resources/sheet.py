"""A labelled contact sheet of built pictures, for looking at a whole family at once."""

import base64
import fnmatch
import html
import math
import re
import struct

from . import pictures
from .source import SourceError

WIDTH = 1600
SHOTS_WIDTH = 1980
PNG_SIZE_AT = 16
LABEL_HEIGHT = 18
MARGIN = 6
LARGEST_ZOOM = 2


def natural_order(name):
    return re.sub(r"\d+", lambda digits: digits[0].zfill(6), name)


def draw(folder, patterns, target):
    names = [str(path.relative_to(folder)) for path in folder.rglob("*.png")]
    names = sorted((name for name in names if any(fnmatch.fnmatch(name, pattern) for pattern in patterns)),
                   key=natural_order)
    if not names:
        raise SourceError(f"no picture matches {' '.join(patterns)}")
    columns = min(10, max(2, math.ceil(math.sqrt(len(names) * 1.4))))
    _lay_out(folder, names, target, columns, WIDTH // columns, WIDTH // columns, pictures.points)


def draw_shots(folder, names, target):
    """The same for pictures of the window, which are all of one size."""
    width, height = _pixels((folder / names[0]).read_bytes())
    columns = 2 if len(names) <= 6 else 3
    side = SHOTS_WIDTH // columns
    _lay_out(folder, names, target, columns, side, side * height // width, _pixels)


def _pixels(png):
    return struct.unpack_from(">II", png, PNG_SIZE_AT)


def _lay_out(folder, names, target, columns, width, height, measure):
    row_height = height + LABEL_HEIGHT
    cells = [f'<g transform="translate({index % columns * width} {index // columns * row_height})">'
             f"{_cell(name, (folder / name).read_bytes(), width, height, measure)}</g>"
             for index, name in enumerate(names)]
    target.write_bytes(pictures.rasterise(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * width}" '
        f'height="{math.ceil(len(names) / columns) * row_height}">'
        f'<rect width="100%" height="100%" fill="#eef0f6"/>{"".join(cells)}</svg>'))


def _cell(name, png, side, depth, measure):
    width, height = measure(png)
    zoom = min(LARGEST_ZOOM, (side - 2 * MARGIN) / width, (depth - 2 * MARGIN) / height)
    frame = (f'x="{(side - width * zoom) / 2}" y="{(depth - height * zoom) / 2}" '
             f'width="{width * zoom}" height="{height * zoom}"')
    label = f"{name.removesuffix('.png')} {width:g}x{height:g}"
    return (f'<rect {frame} fill="#c9d3e6"/>'
            f'<image {frame} href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
            f'<text x="{side / 2}" y="{depth + 10}" text-anchor="middle" font-family="sans-serif" '
            f'font-size="{min(14, side * 1.75 / len(label))}">{html.escape(label)}</text>')
