"""Expands a source as a Jinja template, and notes which files it was made from."""

import itertools
import math
import random
import re
import traceback
from pathlib import Path

import jinja2
import yaml

from . import paint
from .source import SourceError

PALETTE = "shared/palette.yaml"


class _Loader(yaml.CSafeLoader):
    """YAML in which a key given twice is a mistake, not an overwrite."""

    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if isinstance(key, yaml.ScalarNode):
                if key.value in seen:
                    raise SourceError(f"the key {key.value!r} is given twice")
                seen.add(key.value)
        return super().construct_mapping(node, deep)


# YAML 1.1 takes -.5 and 1e-05 for words.
_Loader.add_implicit_resolver("tag:yaml.org,2002:float", re.compile(r"^[-+]?(\.\d+|\d+e-\d+)$"), list("-+0123456789"))


class _CompiledTemplates(jinja2.BytecodeCache):
    """Lets a worker compile each shared macro file once, though every source has an environment of its own."""

    compiled = {}

    def load_bytecode(self, bucket):
        bucket.code = self.compiled.get((bucket.key, bucket.checksum))

    def dump_bytecode(self, bucket):
        self.compiled[bucket.key, bucket.checksum] = bucket.code


def _scatter(seed, count):
    generator = random.Random(seed)
    return [tuple(round(generator.random(), 4) for _ in range(3)) for _ in range(count)]


class Source:
    """One file under art/."""

    def __init__(self, art, name):
        self.art = art
        self.name = name
        self.inputs = set()
        self.colours = paint.palette(yaml.load(self._load(PALETTE)[0], _Loader))

    def text(self, **functions):
        """The expanded template. It and its imports may call the given functions."""
        environment = jinja2.Environment(loader=jinja2.FunctionLoader(self._load), undefined=jinja2.StrictUndefined,
                                         extensions=["jinja2.ext.do", "jinja2.ext.loopcontrols"],
                                         bytecode_cache=_CompiledTemplates())
        environment.globals.update(self._globals(), **functions)
        try:
            return environment.get_template(self.name).render()
        except jinja2.TemplateNotFound as error:
            raise SourceError(f"{self._place(error)}there is no {error.name} to import") from None
        except Exception as error:  # A template can raise whatever Python can.
            raise SourceError(f"{self._place(error)}{error}") from None

    def mapping(self):
        """The expanded template, read as a YAML mapping."""
        text = self.text()
        try:
            data = yaml.load(text, _Loader) or {}
        except yaml.MarkedYAMLError as error:
            line = "".join(text.split("\n")[error.problem_mark.line:][:1]).strip()
            raise SourceError(f"{error.problem} {error.context or ''}, at: {line}") from None
        if not isinstance(data, dict):
            raise SourceError("expected a mapping at the top level")
        return data

    def _load(self, name):
        path = self.art / name
        if not path.is_file():
            return None
        self.inputs.add(name)
        return path.read_text(encoding="utf-8"), str(path), None

    def _place(self, error):
        frames = [frame for frame in traceback.extract_tb(error.__traceback__)
                  if Path(frame.filename).is_relative_to(self.art)]
        return f"{Path(frames[-1].filename).name} line {frames[-1].lineno}: " if frames else ""

    def _globals(self):
        ids = itertools.count()
        return {
            **self.colours,
            "palette": self.colours,
            "outline": f'stroke="{self.colours["plum"]}" stroke-width="4"',
            "shade": paint.shade,
            "glow": paint.glow,
            "mix": paint.mix,
            "uid": lambda: f"uid{next(ids):06}",
            # Rounded so that no tiny remainder is printed with an exponent, which YAML would take for a word.
            "sin": lambda degrees: round(math.sin(math.radians(degrees)), 6),
            "cos": lambda degrees: round(math.cos(math.radians(degrees)), 6),
            "sqrt": math.sqrt,
            "zip": lambda *lists: list(zip(*lists)),
            "scatter": _scatter,
        }
