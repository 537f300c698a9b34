#!/usr/bin/python3
"""Measures every built sound as SDL2_mixer decodes it.  Usage: check_sounds.py RESOURCES [--table]"""

import ctypes
import os
import sys
from array import array
from math import log10
from operator import mul, sub
from pathlib import Path

RATE = 44100
AUDIO_F32 = 0x8120

# The loops, with the seconds that their rhythm takes: a few samples more or fewer would be heard as a stumble.
TUNES = {"sound/bg.mp3": 64, "sound/bg_gk3.mp3": 48}
LOOPS = TUNES | {
    "jiaoju.mp3": 0.3,
    "lizilingling.mp3": 1.2,
    "Tessendrall/daoshui_mofa.mp3": 1.2,
    "Tessendrall/dazhongbai.mp3": 1,
}

# In decibels below full scale, over the loudest fifth of a second. The tunes lie under the effects.
EFFECT_LEVELS = (-25, -15)
TUNE_LEVELS = (-28, -22)
HIGHEST_PEAK = -1
SILENCE = -50


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("bytes", ctypes.c_void_p), ("size", ctypes.c_uint32)]


class Mixer:
    def __init__(self):
        os.environ["SDL_AUDIODRIVER"] = "dummy"
        self.library = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self.library.SDL_RWFromFile.restype = ctypes.c_void_p
        self.library.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
        if self.library.Mix_OpenAudioDevice(RATE, AUDIO_F32, 1, 1024, None, 0) != 0:
            sys.exit("cannot open the dummy sound device")

    def decode(self, path):
        chunk = self.library.Mix_LoadWAV_RW(ctypes.c_void_p(self.library.SDL_RWFromFile(bytes(path), b"rb")), 1)
        return array("f", ctypes.string_at(chunk.contents.bytes, chunk.contents.size) if chunk else b"")


def decibels(power):
    return 10 * log10(max(power, 1e-12))


def powers(samples, seconds):
    """The mean power of each stretch of so many seconds."""
    size = round(seconds * RATE)
    blocks = (samples[start : start + size] for start in range(0, len(samples), size))
    return [sum(map(mul, block, block)) / size for block in blocks]


def level(samples):
    blocks = powers(samples, 0.02)
    return decibels(max(sum(blocks[start : start + 10]) / 10 for start in range(len(blocks))))


def peak(samples):
    return decibels(max(map(abs, samples)) ** 2)


def loop_faults(name, samples):
    if len(samples) != round(LOOPS[name] * RATE):
        yield f"lasts {len(samples) / RATE:.4f} s, not {LOOPS[name]} s"
    before, after = samples[-RATE // 20 :], samples[: RATE // 20]
    steepest = max(max(map(abs, map(sub, side, side[1:]))) for side in (before, after))
    if abs(after[0] - before[-1]) > 1.5 * steepest:
        yield "clicks at its loop point"
    if name in TUNES and decibels(min(powers(before + after, 0.005))) < SILENCE - 10:
        yield "has a gap at its loop point"


def faults(name, samples):
    lowest, highest = TUNE_LEVELS if name in TUNES else EFFECT_LEVELS
    if not lowest <= level(samples) <= highest:
        yield f"has a level of {level(samples):.1f} dB, outside {lowest} to {highest}"
    if peak(samples) > HIGHEST_PEAK:
        yield "is clipped"
    if name in LOOPS:
        yield from loop_faults(name, samples)
    elif peak(samples[-RATE // 1000 :]) > SILENCE:
        yield "is cut off"
    if peak(samples[: RATE // 6]) < SILENCE:
        yield "starts late"


def main():
    folder, mixer = Path(sys.argv[1]), Mixer()
    names = sorted({str(path.relative_to(folder)) for path in folder.rglob("*.mp3")} | set(LOOPS))
    failed = False
    for name in names:
        samples = mixer.decode(folder / name)
        if samples and "--table" in sys.argv:
            print(f"{name:36} {len(samples) / RATE:6.2f} s  level {level(samples):5.1f}  peak {peak(samples):5.1f}")
        for fault in faults(name, samples) if samples else ["cannot be decoded"]:
            print(f"{name} {fault}", file=sys.stderr)
            failed = True
    return failed


if __name__ == "__main__":
    sys.exit(main())
