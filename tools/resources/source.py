"""What every kind of source shares: errors, the catalogue of names, and running other programs."""

import json
import subprocess


class SourceError(Exception):
    """A mistake in a source, told to its author in one line."""


class Catalogue:
    """The recipes of everything that the sources make, by kind and name."""

    def __init__(self):
        self.recipes = {}

    def find(self, kind, name):
        try:
            return self.recipes[kind][name]
        except (KeyError, TypeError):
            raise SourceError(f"{name!r} is not among the {kind} that the sources make") from None


def check_keys(mapping, allowed):
    if not isinstance(mapping, dict):
        raise SourceError(f"expected a mapping, not {mapping!r}")
    unknown = [key for key in mapping if key not in allowed]
    if unknown:
        raise SourceError(f"unknown key {unknown[0]!r}")


def number(value):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise SourceError(f"expected a number, not {value!r}")
    return value


def numbers(value, count):
    if not isinstance(value, (list, tuple)) or len(value) != count:
        raise SourceError(f"expected a list of {count} numbers, not {value!r}")
    return [number(item) for item in value]


def pair(value):
    """Two numbers, or one that stands for both."""
    return numbers(value, 2) if isinstance(value, (list, tuple)) else [number(value)] * 2


def json_bytes(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode() + b"\n"


def run(command, stdin=b""):
    """What a program prints when it is given stdin."""
    try:
        result = subprocess.run(command, input=stdin, capture_output=True)
    except FileNotFoundError:
        raise SourceError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise SourceError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
