"""A small cartoon voice: a soft buzz sung through the three resonances that make a vowel."""

from array import array
from collections import namedtuple
from math import cos, exp, pi, sin

# The resonances of a child's mouth, in hertz, and how loud the sound is beside an open vowel.
VOWELS = {
    "a": (1000, 1550, 3300, 1.0),
    "e": (650, 2450, 3400, 0.9),
    "i": (420, 3000, 3700, 0.7),
    "o": (620, 1050, 3200, 0.9),
    "u": (430, 950, 3100, 0.7),
    "r": (480, 1450, 2000, 0.6),
    "m": (320, 1300, 2900, 0.3),
}
BANDWIDTHS = (220, 260, 340)
VIBRATO_RATE, VIBRATO_DEPTH = 6.0, 0.012
HIGHEST_HARMONIC = 5000

Pose = namedtuple("Pose", "time pitch first second third volume")


def _pose(text):
    """Reads "SECONDS VOWEL HERTZ"; a vowel in brackets is mouthed without a sound."""
    time, vowel, pitch = text.split()
    *resonances, volume = VOWELS[vowel.strip("()")]
    return Pose(float(time), float(pitch), *resonances, 0.0 if vowel.startswith("(") else volume)


def _harmonics(pose):
    """The strength of each harmonic. Their power is fixed, so a pitch that meets a resonance does not leap out."""
    strengths = []
    for number in range(1, int(HIGHEST_HARMONIC / pose.pitch) + 1):
        hertz, strength = number * pose.pitch, number**-1.6
        for centre, width in zip((pose.first, pose.second, pose.third), BANDWIDTHS):
            strength *= centre**2 / abs(complex(centre**2 - hertz**2, width * hertz))
        strengths.append(strength * exp(-((hertz / (0.7 * HIGHEST_HARMONIC)) ** 4)))
    scale = 0.2 * pose.volume / sum(strength**2 for strength in strengths) ** 0.5
    return [strength * scale for strength in strengths]


def sing(phrase, rate):
    """The samples of a glide through the comma-separated poses of `phrase`."""
    poses = [_pose(text) for text in phrase.split(",")]
    samples, phase, harmonics = array("f"), 0.0, []
    for start, end in zip(poses, poses[1:]):
        count = round((end.time - start.time) * rate)
        for index in range(count):
            if index % 16 == 0:
                part = (1 - cos(pi * index / count)) / 2
                pose = Pose(*(a + (b - a) * part for a, b in zip(start, end)))
                harmonics = _harmonics(pose)
            vibrato = 1 + VIBRATO_DEPTH * sin(2 * pi * VIBRATO_RATE * len(samples) / rate)
            phase += 2 * pi * pose.pitch * vibrato / rate
            samples.append(sum(strength * sin(number * phase) for number, strength in enumerate(harmonics, 1)))
    return samples
