"""*.svg.j2: pictures, cut out of SVG drawings."""

import math
import re
import struct
import zlib

from . import paint
from .source import SourceError, number, numbers, run

SUFFIX = ".svg.j2"

# (largest area in square points, pixels a point)
DENSITIES = [(300 * 300, 2), (700 * 500, 1.5), (math.inf, 1.25)]
PNG_SIZE_START = 16
PNG_HEADER_END = 33
POINTS_CHUNK = b"tEXtPoints\0"
DISK_BLOCK = 4096
# A picture that a palette does not shrink to this is mostly soft gradients, where the dithering could be seen.
LARGEST_PACKED_SHARE = 0.65
# But beyond this many pixels only a palette is quick enough to decode within a frame or two.
MOST_UNPACKED_PIXELS = 1_200_000


def read(source):
    found = []

    def picture(name, box, density=None, *, caller):
        box = [0, 0, *numbers(box, 2)] if len(box) == 2 else numbers(box, 4)
        if min(box[2:]) <= 0:
            raise SourceError(f"{name}: the box is empty")
        if density is None:
            density = next(pixels for area, pixels in DENSITIES if box[2] * box[3] <= area)
        body = _with_gradients(name, _renumbered(str(caller())), source.colours)
        found.append((str(name), {"box": box, "svg": _document(body, box, number(density))}))
        return ""

    source.text(picture=picture)
    return found


def make(recipe):
    png = _packed(rasterise(recipe["svg"]))
    chunk = POINTS_CHUNK + "{:g} {:g}".format(*recipe["box"][2:]).encode()
    framed = struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))
    return png[:PNG_HEADER_END] + framed + png[PNG_HEADER_END:]


def rasterise(svg):
    """The PNG of an SVG document; it has no alpha channel if it is opaque all over."""
    return run(["rsvg-convert", "--unlimited"], svg.encode())


def points(png):
    """The size in points that make() wrote into a PNG."""
    length = struct.unpack_from(">I", png, PNG_HEADER_END)[0]
    start = PNG_HEADER_END + 4
    return [float(side) for side in png[start + len(POINTS_CHUNK):start + 4 + length].split()]


def _packed(png):
    """The picture in a dithered palette of its own 256 best colours, where that is worth it."""
    if len(png) <= DISK_BLOCK:
        return png
    # On one thread, so that the palette comes out the same every time.
    packed = run(["env", "OMP_NUM_THREADS=1", "pngquant", "--speed", "4", "--strip", "-"], png)
    is_huge = math.prod(struct.unpack_from(">II", png, PNG_SIZE_START)) > MOST_UNPACKED_PIXELS
    return packed if is_huge or len(packed) <= len(png) * LARGEST_PACKED_SHARE else png


def _renumbered(body):
    """Counts ids from 0 in each picture, so that a change to one picture leaves the recipes after it alone."""
    ids = {}
    return re.sub(r"uid\d{6}", lambda match: ids.setdefault(match[0], f"uid{len(ids):06}"), body)


def _with_gradients(name, body, colours):
    used = set(re.findall(r"""(?:url\(|href=["'])#([^)"']+)""", body))
    defined = set(re.findall(r"""\bid=["']([^"']+)""", body))
    gradients = []
    for wanted in sorted(used - defined):
        gradients.append(paint.gradient(wanted, colours))
        if gradients[-1] is None:
            raise SourceError(f"{name} refers to #{wanted}, which its drawing does not define")
    return f"<defs>{''.join(gradients)}</defs>{body}"


def _document(body, box, density):
    width, height = (math.ceil(round(side * density, 6)) for side in box[2:])
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="{" ".join(map(str, box))}" preserveAspectRatio="none" '
            f'stroke-linejoin="round" stroke-linecap="round">{body}</svg>')
