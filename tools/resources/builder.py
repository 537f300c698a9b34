"""Reads the sources that changed, and makes the files whose recipes changed."""

import fcntl
import hashlib
import json
import os
import pickle
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path, PurePosixPath

from . import fonts, particles, pictures, scenes, skeletons, sounds, texts
from .source import Catalogue, SourceError
from .template import Source

KINDS = {kind.__name__.rpartition(".")[2]: kind
         for kind in (fonts, particles, pictures, scenes, skeletons, sounds, texts)}

# What a source of the wrong shape makes a kind's code raise.
MISTAKES = (SourceError, AttributeError, LookupError, TypeError, ValueError)
PROGRESS_STEP = 200

# If this folder exists, checkouts share what they have made through it.
SHARED_CACHE = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "bonbon-resources"


def _digest(*parts):
    return hashlib.sha256(b"\0".join(parts)).hexdigest()


def _describe(error):
    return str(error) if isinstance(error, SourceError) else f"{type(error).__name__}: {error}"


def _write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(content)
    draft.replace(path)


def _read_source(art, name, kind):
    source = Source(art, name)
    return list(KINDS[kind].read(source)), source.inputs


def _make_file(path, kind, recipe, key):
    shared = SHARED_CACHE / key
    if shared.is_file():
        _write(path, shared.read_bytes())
        return
    content = KINDS[kind].make(recipe)
    _write(path, content)
    if os.access(SHARED_CACHE, os.W_OK):
        _write(shared, content)


class Build:
    """One run over a folder of sources. What it learns is kept beside the output folder for the next run."""

    def __init__(self, art, out, jobs):
        self.art, self.out, self.jobs = art, out, jobs
        self.errors = []
        self.digests = {str(path.relative_to(art)): _digest(path.read_bytes())
                        for path in sorted(art.rglob("[!.]*")) if path.is_file()}
        self.code = _digest(*(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py"))))
        self.readings = {}  # source: (digests of its inputs, its names and recipes)
        self.made = {}  # file: the key of the recipe it was made from
        self.finished = None  # the sources' digests when a run last ended without errors

    def run(self):
        """Brings the output folder up to date, as far as it can, and returns the errors."""
        self.out.mkdir(parents=True, exist_ok=True)
        memory = self.out.with_name(f".{self.out.name}.state")
        with open(memory.with_suffix(".lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self._recall(memory)
            if self.finished == self.digests and all((self.out / name).is_file() for name in self.made):
                return []
            # An interrupted run must not leave a record that vouches for files it has since replaced.
            memory.unlink(missing_ok=True)
            with ProcessPoolExecutor(self.jobs) as pool:
                try:
                    self.finished = None
                    self._read(pool)
                    files = self._plan()
                    self._make(pool, files)
                    if not self.errors:
                        self._remove_all_but(files)
                        self.finished = self.digests
                finally:
                    pool.shutdown(cancel_futures=True)
                    _write(memory, pickle.dumps((self.code, self.readings, self.made, self.finished)))
        return self.errors

    def _recall(self, memory):
        try:
            code, readings, self.made, finished = pickle.loads(memory.read_bytes())
        except (OSError, EOFError, ValueError, pickle.UnpicklingError):
            return
        if code == self.code:
            self.readings, self.finished = readings, finished

    def _sources(self):
        return [(name, kind) for name in self.digests for kind in KINDS if name.endswith(KINDS[kind].SUFFIX)]

    def _read(self, pool):
        self.readings = {name: reading for name, reading in self.readings.items()
                         if reading[0].items() <= self.digests.items()}
        tasks = {name: pool.submit(_read_source, self.art, name, kind)
                 for name, kind in self._sources() if name not in self.readings}
        for name, task in tasks.items():
            try:
                recipes, inputs = task.result()
                self.readings[name] = {path: self.digests.get(path) for path in inputs}, recipes
            except MISTAKES as error:
                self.errors.append(f"{name}: {_describe(error)}")

    def _catalogue(self):
        """The catalogue, and the source of each (kind, name) in it."""
        catalogue, origins = Catalogue(), {}
        for source, kind in self._sources():
            for name, recipe in self.readings[source][1] if source in self.readings else ():
                if not isinstance(name, str):
                    self.errors.append(f"{source}: a name made of digits ({name}) must be quoted")
                elif name.startswith("/") or ".." in PurePosixPath(name).parts:
                    self.errors.append(f"{source}: {name} lies outside the resource folder")
                elif (kind, name) in origins:
                    self.errors.append(f"{source}: {name} is already made by {origins[kind, name]}")
                else:
                    origins[kind, name] = source
                    catalogue.recipes.setdefault(kind, {})[name] = recipe
        return catalogue, origins

    def _plan(self):
        """{file: (source, kind, recipe)} of everything that should exist."""
        all_read = not self.errors
        catalogue, origins = self._catalogue()
        files = {}
        for kind, recipes in catalogue.recipes.items():
            module = KINDS[kind]
            for name, recipe in (module.plan(recipes, catalogue) if hasattr(module, "plan") else recipes).items():
                source = origins.get((kind, name), kind)
                try:
                    files[name] = source, kind, module.link(recipe, catalogue) if hasattr(module, "link") else recipe
                except MISTAKES as error:
                    if all_read:  # Otherwise it most likely names something from the source that failed.
                        self.errors.append(f"{source}: {name}: {_describe(error)}")
        return files

    def _make(self, pool, files):
        code = {kind: b"".join(Path(part.__file__).read_bytes() for part in (module, *getattr(module, "USES", ())))
                for kind, module in KINDS.items()}
        tasks = []
        for name, (source, kind, recipe) in files.items():
            key = _digest(code[kind], json.dumps(recipe, default=str).encode())
            if self.made.get(name) != key or not (self.out / name).is_file():
                self.made[name] = None
                tasks.append((name, source, key, pool.submit(_make_file, self.out / name, kind, recipe, key)))
        for done, (name, source, key, task) in enumerate(tasks, 1):
            try:
                task.result()
                self.made[name] = key
            except MISTAKES as error:
                self.errors.append(f"{source}: {name}: {_describe(error)}")
            if done % PROGRESS_STEP == 0 or done == len(tasks):
                print(f"resources: {done} of {len(tasks)} files", file=sys.stderr, flush=True)

    def _remove_all_but(self, files):
        """Only files that an earlier run made are removed, whatever folder the build was pointed at."""
        for name in self.made.keys() - files.keys():
            (self.out / name).unlink(missing_ok=True)
            del self.made[name]
