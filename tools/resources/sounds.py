"""Effects and tunes: plays the layers of a recipe, mixes them, levels the mix and encodes it."""

import tempfile
from array import array
from itertools import count
from math import log10
from operator import mul
from pathlib import Path

from . import voice
from .source import SourceError, check_keys, run

SUFFIX = ".sounds.yaml"
USES = [voice]

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
# Loaded by a script and never reset, the font unpacks only the instrument that plays, in a third of the time.
SYNTH_SETTINGS = ["synth.default-soundfont=", "synth.dynamic-sample-loading=1", "player.reset-synth=0",
                  "synth.lock-memory=0"]
FLOAT = ["-e", "floating-point", "-b", 32]

# Levels are in decibels below full scale. Loudness is that of the loudest fifth of a second.
EFFECT_LOUDNESS = -18
TUNE_LOUDNESS = -24
LAYER_LOUDNESS = -36  # SoX clips between effects, so the mixing is done well below full scale.
HIGHEST_PEAK = -3
EAR = "highpass 100 treble 4 1500"  # The ear makes little of rumble and much of treble.

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "chimes": 14,
    "accordion": 21, "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48,
    "trumpet": 56, "tuba": 58, "muted trumpet": 59, "horn": 60, "bassoon": 70, "clarinet": 71, "flute": 73,
    "ocarina": 79, "kalimba": 108, "steel drum": 114, "wood block": 115,
}
# The notes of the instrument "drums": kick, rim, clap, shaker, tambourine, two wood blocks, two bongos, triangle.
DRUMS = {"C": 36, "D": 37, "E": 39, "F": 70, "G": 54, "A": 76, "B": 77, "c": 60, "d": 61, "e": 81}

SOURCES = {"notes", "synth", "sing", "layers"}
INHERITED = {"step": 0.1, "meter": "none", "key": "C"}
LAYER_KEYS = SOURCES | set(INHERITED) | {"instrument", "effects", "at", "gain", "pan"}
SOUND_KEYS = LAYER_KEYS - {"at", "pan"} | {"length", "loop", "tune"}


def _run(*command):
    return run([str(word) for word in command])


def _samples(path, effects=""):
    return array("f", _run("sox", "-R", path, "-t", "f32", "-", *effects.split()))


def _loudness(path):
    samples = _samples(path, f"channels 1 {EAR}")
    size, span = RATE // 50, 10
    blocks = (samples[start : start + size] for start in range(0, len(samples), size))
    energies = [sum(map(mul, block, block)) for block in blocks]
    loudest = max((sum(energies[start : start + span]) for start in range(len(energies))), default=0)
    if loudest < 1e-7:
        raise SourceError("a layer is silent")
    return 10 * log10(loudest / (size * span))


def _peak(path):
    return 20 * log10(max(map(abs, _samples(path))))


def _check_layer(recipe, known):
    check_keys(recipe, known)
    if len(SOURCES & set(recipe)) != 1:
        raise SourceError(f"a sound or a layer needs exactly one of {sorted(SOURCES)}")


def _score(layer):
    instrument = layer.get("instrument")
    if instrument == "drums":
        setup = ["channel 10", "program 0", *(f"drummap {note} {drum}" for note, drum in DRUMS.items())]
    elif instrument in INSTRUMENTS:
        setup = [f"program {INSTRUMENTS[instrument]}"]
    else:
        raise SourceError(f"unknown instrument {instrument!r}")
    if layer["meter"] == "none":
        setup.append("nobeataccents")
    header = ["X:1", f"M:{layer['meter']}", "L:1/8", f"Q:1/4={round(30 / layer['step'])}", f"K:{layer['key']}"]
    return "\n".join([*header, *(f"%%MIDI {line}" for line in setup), " ".join(layer["notes"].split()), ""])


class _Desk:
    """The takes of one sound, each a file in a scratch folder."""

    def __init__(self, folder, stereo):
        self._names = (Path(folder) / str(number) for number in count())
        self._stereo = stereo

    def _file(self, suffix):
        return next(self._names).with_suffix(suffix)

    def sox(self, inputs, effects, encoding=FLOAT):
        take = self._file(".wav")
        _run("sox", "-R", *inputs, *encoding, take, *effects.split())
        return take

    def mix(self, takes, effects=""):
        inputs = [word for take in takes for word in ("-v", 1, take)]
        return self.sox(["-m", *inputs] if len(takes) > 1 else inputs, effects)

    def _perform(self, layer):
        if not Path(SOUNDFONT).is_file():
            raise SourceError(f"{SOUNDFONT} is not installed")
        score, midi, take = self._file(".abc"), self._file(".mid"), self._file(".wav")
        score.write_text(_score(layer))
        # abc2midi reports success even when it skips a note or finds a bar of the wrong length.
        report = _run("abc2midi", score, "-o", midi).decode()
        if complaints := [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]:
            raise SourceError(f"abc2midi: {complaints[0]}")
        script = self._file(".txt")
        script.write_text(f"load {SOUNDFONT} 0\n")
        settings = [word for setting in SYNTH_SETTINGS for word in ("-o", setting)]
        _run("fluidsynth", "-niq", "-R0", "-C0", "-r", RATE, "-O", "float", *settings, "-f", script, "-F", take, midi)
        return take

    def play(self, layer):
        """One take of a layer, with its own effects."""
        effects = layer.get("effects", "")
        if "notes" in layer:
            return self.sox([self._perform(layer)], f"channels 1 {effects}")
        if "synth" in layer:
            return self.sox(["-r", RATE, "-c", 1, "-n"], f"synth {layer['synth']} vol 0.2 {effects}")
        if "sing" in layer:
            raw = self._file(".f32")
            raw.write_bytes(voice.sing(layer["sing"], RATE).tobytes())
            return self.sox(["-r", RATE, "-c", 1, raw], effects)
        inherited = {key: layer[key] for key in INHERITED}
        return self.mix([take for part in layer["layers"] for take in self._place(inherited | part)], effects)

    def _place(self, layer):
        """A take for each time the layer comes in. All layers start out equally loud, so `gain` is their balance."""
        _check_layer(layer, LAYER_KEYS)
        take = self.play(layer)
        effects = f"gain {LAYER_LOUDNESS + layer.get('gain', 0) - _loudness(take):.2f}"
        if self._stereo:
            pan = layer.get("pan", 0)
            effects += f" channels 2 remix 1v{1 - pan} 2v{1 + pan}"
        times = layer.get("at", 0)
        return [self.sox([take], f"{effects} pad {time}") for time in (times if isinstance(times, list) else [times])]

    def close_loop(self, take, seconds):
        """Lays what rings on past the end over the start, where it would be heard the second time round."""
        size = round(seconds * RATE)
        turns = [self.sox([take], f"pad 0 {2 * size}s trim {start}s {size}s") for start in (0, size)]
        return self.mix(turns)

    def trim(self, take, seconds):
        """Cuts the silence off the end, or the sound down to `seconds`, and fades what is left."""
        samples = _samples(take, "channels 1")
        floor = max(map(abs, samples)) / 200
        end = next(index for index in reversed(range(len(samples))) if abs(samples[index]) > floor) / RATE
        end = min(end, seconds or end)
        return self.sox([take], f"fade h 0.002 {end:.4f} {end / 4:.4f}")


def read(source):
    return source.mapping().items()


def make(recipe):
    _check_layer(recipe, SOUND_KEYS)
    tune = recipe.get("tune", False)
    with tempfile.TemporaryDirectory() as folder:
        desk = _Desk(folder, stereo=tune)
        take = desk.sox([desk.play(INHERITED | recipe)], "highpass 40 lowpass 11000")
        take = desk.close_loop(take, recipe["loop"]) if "loop" in recipe else desk.trim(take, recipe.get("length"))
        loudness = (TUNE_LOUDNESS if tune else EFFECT_LOUDNESS) + recipe.get("gain", 0)
        gain = min(loudness - _loudness(take), HIGHEST_PEAK - _peak(take))
        master = desk.sox([take], f"gain {gain:.2f}", encoding=["-e", "signed-integer", "-b", 16])
        # LAME's header frame tells the decoder how much padding to drop, which is what lets a loop close.
        # It is written last, so the output has to be a file rather than a pipe.
        encoded = master.with_suffix(".mp3")
        _run("lame", "--quiet", "--noreplaygain", "-V", 5, "--resample", RATE / 1000, master, encoded)
        return encoded.read_bytes()
