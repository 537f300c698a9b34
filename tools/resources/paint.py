"""Colours, and the SVG gradients that templates ask for by name."""

import re

from .source import SourceError


class Colour(str):
    """A palette colour: prints as the full colour and knows its pale top."""

    def __new__(cls, full, pale=None):
        colour = super().__new__(cls, full)
        colour.pale = pale or full
        return colour


def palette(table):
    return {name: Colour(value) if isinstance(value, str) else Colour(value[1], value[0])
            for name, value in table.items()}


def rgb(colour):
    if not isinstance(colour, str) or not re.fullmatch(r"#([0-9a-fA-F]{3}){1,2}", colour):
        raise SourceError(f'expected a colour such as "#f2538f", in quotes, not {colour!r}')
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return list(bytes.fromhex(digits))


def mix(a, b, t):
    return "#" + bytes(min(255, max(0, round(x + (y - x) * t))) for x, y in zip(rgb(a), rgb(b))).hex()


# A gradient's id spells out its arguments, so a picture can define just the ones it uses, wherever they were asked for.
def _reference(shape, *arguments):
    return f"url(#{shape}-{'|'.join(map(str, arguments)).encode().hex()})"


def shade(top, bottom):
    return _reference("shade", top, bottom)


def glow(colour, opacity=1):
    return _reference("glow", colour, opacity)


def gradient(name, colours):
    """The SVG element that the id stands for, or None if it is not one of ours."""
    if name in colours:
        return _linear(name, colours[name].pale, colours[name])
    match = re.fullmatch(r"(shade|glow)-((?:[0-9a-f]{2})+)", name)
    if not match:
        return None
    arguments = bytes.fromhex(match[2]).decode().split("|")
    return (_linear if match[1] == "shade" else _radial)(name, *arguments)


def _linear(name, top, bottom):
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def _radial(name, colour, opacity):
    return (f'<radialGradient id="{name}"><stop stop-color="{colour}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
