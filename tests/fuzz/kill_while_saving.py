"""Kills the game while it saves the painted face, and looks at what is left in its data folder.

The face is written first and its place, in the settings, second. Each must be the old one or the new one, byte for
byte, and the place must never be newer than the face.
"""

import argparse
import collections
import ctypes
import os
import pathlib
import select
import shutil
import struct
import subprocess
import sys
import tempfile

FILES = ("face0.png", "settings.json")
MAKE_UP, STAGE = 10, 11
# Another window gives another picture and another place.
OLD_WINDOW, NEW_WINDOW = "800x600", "1280x720"

IN_MODIFY, IN_CLOSE_WRITE, IN_MOVED_TO, IN_CREATE = 0x2, 0x8, 0x80, 0x100
EVENT = struct.Struct("iIII")  # a name of the length in its last field follows


class Watch:
    """Hears of each thing that is done to the files of a folder."""

    def __init__(self, folder):
        libc = ctypes.CDLL(None)
        self.events = os.fdopen(libc.inotify_init(), "rb", buffering=0)
        kinds = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO
        libc.inotify_add_watch(self.events.fileno(), bytes(folder), kinds)

    def wait_for(self, count, game):
        """Until that many things have been done, or the game has ended."""
        while count > 0 and game.poll() is None:
            if not select.select([self.events], [], [], 0.1)[0]:
                continue
            heard = self.events.read(4096)
            while heard:
                heard = heard[EVENT.size + EVENT.unpack_from(heard)[-1]:]
                count -= 1
        self.events.close()


def save_face(window):
    """Leaving the make-up level by the button in the top right corner saves it."""
    corner = " ".join(str(int(side) - 50) for side in window.split("x"))
    return f"scene {MAKE_UP}\nstep 1\ndown {corner}\nup {corner}\nstep 40\nevents\n"


def start(drive, folder, window, script, output=subprocess.DEVNULL):
    game = subprocess.Popen([drive, "--seed", "1", "--size", window, "--data-dir", folder],
                            stdin=subprocess.PIPE, stdout=output, text=True)
    game.stdin.write(script)
    game.stdin.close()
    return game


def play(drive, folder, window, script):
    game = start(drive, folder, window, script, subprocess.PIPE)
    output = game.stdout.read()
    if game.wait() != 0 or '"missing"' in output or "damaged" in output:
        sys.exit(f"The game did not run cleanly:\n{output}")
    return [(folder / name).read_bytes() for name in FILES]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", help="the drive program")
    parser.add_argument("--kills", type=int, default=200)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        before, folder = pathlib.Path(scratch, "before"), pathlib.Path(scratch, "data")
        old = play(options.drive, before, OLD_WINDOW, save_face(OLD_WINDOW))
        shutil.copytree(before, folder)
        new = play(options.drive, folder, NEW_WINDOW, save_face(NEW_WINDOW))
        if any(a == b for a, b in zip(old, new)):
            sys.exit("The old and the new cannot be told apart")

        outcomes = collections.Counter()
        for kill in range(options.kills):
            shutil.rmtree(folder)
            shutil.copytree(before, folder)
            watch = Watch(folder)
            game = start(options.drive, folder, NEW_WINDOW, save_face(NEW_WINDOW))
            # Each of the two files is created, written, closed and renamed.
            watch.wait_for(1 + kill % 7, game)
            game.kill()
            game.wait()

            found = [(folder / name).read_bytes() for name in FILES]
            face, place = ("old" if f == o else "new" if f == n else "BROKEN" for f, o, n in zip(found, old, new))
            in_a_write = len(os.listdir(folder)) > len(FILES)
            outcome = f"{face} face, {place} settings, killed {'in a write' if in_a_write else 'outside a write'}"
            if "BROKEN" in outcome or (face, place) == ("old", "new"):
                sys.exit(f"Kill {kill + 1} left: {outcome}")
            if not outcomes[outcome]:
                play(options.drive, folder, NEW_WINDOW, f"scene {STAGE}\nstep 1\nevents\n")
            outcomes[outcome] += 1

    for outcome, count in sorted(outcomes.items()):
        print(f"{count:4} x {outcome}")


if __name__ == "__main__":
    main()
