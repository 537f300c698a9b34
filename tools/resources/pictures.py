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
POINTS_KEY = b"Points\0"
VISIBLE_KEY = b"Visible\0"
PALETTE = 3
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
    notes = _text_chunk(POINTS_KEY, "{:g} {:g}".format(*recipe["box"][2:]))
    visible = _visible(png)
    if visible:
        notes += _text_chunk(VISIBLE_KEY, " ".join(map(str, visible)))
    return png[:PNG_HEADER_END] + notes + png[PNG_HEADER_END:]


def rasterise(svg):
    """The PNG of an SVG document; it has no alpha channel if it is opaque all over."""
    return run(["rsvg-convert", "--unlimited"], svg.encode())


def points(png):
    """The size in points that make() wrote into a PNG."""
    text = next(data for kind, data in _chunks(png) if kind == b"tEXt" and data.startswith(POINTS_KEY))
    return [float(side) for side in text[len(POINTS_KEY):].split()]


def _text_chunk(key, text):
    chunk = b"tEXt" + key + text.encode()
    return struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))


def _chunks(png):
    """(type, data) of each chunk, the header first."""
    position = PNG_SIZE_START - 8
    while position < len(png):
        length, kind = struct.unpack_from(">I4s", png, position)
        yield kind, png[position + 8:position + 8 + length]
        position += length + 12


def _visible(png):
    """LEFT TOP WIDTH HEIGHT of the part of a palette picture that is not clear, with a clear pixel left around it for
    smooth edges, so that the game keeps only that part in memory. None when nothing can be left out, and for a
    picture without a palette: those are few and small, and only the palette's indices can be read here quickly."""
    chunks = list(_chunks(png))
    width, height, depth, colour_type, _, _, interlaced = struct.unpack(">IIBBBBB", chunks[0][1])
    alphas = b"".join(data for kind, data in chunks if kind == b"tRNS")
    clear = bytes(index for index, alpha in enumerate(alphas) if alpha == 0)
    if colour_type != PALETTE or depth != 8 or interlaced or not clear:
        return None
    lines = zlib.decompress(b"".join(data for kind, data in chunks if kind == b"IDAT"))
    stride = width + 1
    # Each line begins with its filter; only an unfiltered line holds the indices as they are.
    if any(lines[::stride]):
        return None
    rows = [lines[start + 1:start + stride] for start in range(0, len(lines), stride)]
    shown = [number for number, row in enumerate(rows) if row.strip(clear)]
    if not shown:
        return 0, 0, 1, 1
    left = max(min(width - len(rows[number].lstrip(clear)) for number in shown) - 1, 0)
    right = min(max(len(rows[number].rstrip(clear)) for number in shown) + 1, width)
    top = max(shown[0] - 1, 0)
    bottom = min(shown[-1] + 2, height)
    box = (left, top, right - left, bottom - top)
    return None if box == (0, 0, width, height) else box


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
