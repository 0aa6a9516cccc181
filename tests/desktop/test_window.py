"""Plays the real program in a real window, on a virtual X display, with real mouse and key events.

At this size a pixel of the window is a point of the game; places are counted from its upper left corner.
"""

import contextlib
import os
import sqlite3
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

WIDTH, HEIGHT = 320, 480
MARGIN = 40  # of the display, round the window in its middle
PATIENCE = 150
SKY, NAME_FIELD, NAME_OK = (4, 20), (250, 230), (160, 300)
QUIT_OK = (190, 298)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        screen = f"{WIDTH + 2 * MARGIN}x{HEIGHT + 2 * MARGIN}x24"
        display = self.start("Xvfb", "-displayfd", "1", "-screen", "0", screen, "-fbdir", self.folder,
                             "-nolisten", "tcp", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        known_leaks = self.folder / "leaks"
        known_leaks.write_text("leak:libdbus\n")  # SDL's connection to the desktop lasts as long as the process
        self.environment = os.environ | {"DISPLAY": ":" + display.stdout.readline().decode().strip(),
                                         "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy",
                                         "LSAN_OPTIONS": f"suppressions={known_leaks}:print_suppressions=0"}
        self.skip_first_help()
        self.game = self.start(os.environ["ZORUMA"], "--lang", "ja", "--size", f"{WIDTH}x{HEIGHT}",
                               "--data-dir", self.folder / "data", env=self.environment, stderr=subprocess.PIPE)

    def skip_first_help(self):
        """Its pages would cover the hub."""
        settings = self.folder / "data/game/zrm_userdefault.json"
        settings.parent.mkdir(parents=True)
        settings.write_text('{"userdefault": [{"key": "zrmmenudefaultplayfirst", "value": "false"}]}')

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True, timeout=PATIENCE)

    def click(self, point):
        self.xdotool("mousemove", MARGIN + point[0], MARGIN + point[1], "click", 1)

    def pixel(self, point):
        """Red, green and blue, from the display's frame buffer, which is a file in the XWD format."""
        screen = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack_from(">25I", screen)
        header_size, row_size, colours = header[0], header[12], header[19]
        start = header_size + 12 * colours + (MARGIN + point[1]) * row_size + (MARGIN + point[0]) * 4
        return tuple(reversed(screen[start:start + 3]))

    def until(self, what, condition):
        """The condition must hold twice in a row, so that it is not met by something that slides past."""
        deadline, times = time.monotonic() + PATIENCE, 0
        while times < 2:
            if self.game.poll() is not None:
                self.fail(f"The game ended before {what}:\n{self.game.stderr.read().decode()}")
            self.assertLess(time.monotonic(), deadline, f"Waited in vain for {what}")
            times = times + 1 if condition() else 0
            time.sleep(0.3)

    def nicknames(self):
        file = self.folder / "data/server/accounts.sqlite"
        with contextlib.closing(sqlite3.connect(file)) as accounts:
            return [name for name, in accounts.execute("SELECT nickname FROM players")]

    def test_a_new_player_types_a_name_reaches_the_hub_and_quits(self):
        def warmth(point):
            red, _, blue = self.pixel(point)
            return red - blue

        self.until("the title's blue sky", lambda: warmth(SKY) < -100)
        self.until("the name dialog", lambda: max(self.pixel(SKY)) < 128 and min(self.pixel(NAME_FIELD)) > 250)
        self.click(NAME_FIELD)
        time.sleep(1)  # text input is switched on in the frame after the click
        self.xdotool("type", "Annex")
        self.xdotool("key", "BackSpace", "Return")
        self.click(NAME_OK)
        self.until("the hub's golden top line", lambda: warmth((160, 0)) > 5)

        time.sleep(1)  # no touch is delivered during the fade
        before = self.pixel(QUIT_OK)
        self.xdotool("key", "Escape")
        self.until("the quit question", lambda: self.pixel(QUIT_OK) != before)
        self.click(QUIT_OK)
        _, errors = self.game.communicate(timeout=PATIENCE)
        self.assertEqual((self.game.returncode, errors.decode()), (0, ""))
        self.assertEqual(self.nicknames(), ["Anne"])


if __name__ == "__main__":
    unittest.main()
