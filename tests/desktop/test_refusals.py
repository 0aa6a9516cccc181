"""The real program, started in ways that cannot work, says why and ends with a failure."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

PATIENCE = 150


class RefusalTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        known_leaks = self.folder / "leaks"
        known_leaks.write_text("leak:libdbus\n")  # SDL's connection to the desktop lasts as long as the process
        self.data = self.folder / "data"
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.folder), "SDL_AUDIODRIVER": "dummy",
                            "LSAN_OPTIONS": f"suppressions={known_leaks}:print_suppressions=0"}

    def assert_refused(self, options, reason):
        result = subprocess.run([os.environ["ZORUMA"], *options], env=self.environment, capture_output=True, text=True,
                                timeout=PATIENCE)
        self.assertGreater(result.returncode, 0)
        self.assertIn(reason, result.stderr)
        self.assertNotIn("Sanitizer", result.stderr)

    def test_bad_options_and_no_display(self):
        for options, reason in [(["--lang", "fr"], "--lang"),
                                (["--size", "big"], "write it as 640x960"),
                                (["--size", "960x640"], "as on a phone"),
                                (["--server", "ftp://host"], "http://"),
                                (["--fullscreen"], "--fullscreen"),
                                (["--data-dir", self.folder / "leaks/below"], "Cannot use the data directory"),
                                ([], "cannot open a display")]:
            with self.subTest(options):
                self.assert_refused(options, reason)

    def test_a_second_copy_on_the_same_data_leaves_the_first_alone(self):
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        options = ["--size", "320x480", "--data-dir", self.data]
        first = self.enterContext(subprocess.Popen([os.environ["ZORUMA"], *options], env=self.environment))
        self.addCleanup(first.kill)
        deadline = time.monotonic() + PATIENCE
        while not (self.data / "game").exists() and first.poll() is None and time.monotonic() < deadline:
            time.sleep(0.1)

        self.assert_refused(options, f"The game is already running on {self.data}.")
        self.assertIsNone(first.poll())


if __name__ == "__main__":
    unittest.main()
