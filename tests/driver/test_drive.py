"""Runs zoruma-drive as its users do: a script in, text, pictures and an exit code out."""

import os
import re
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path


def drive(script, *arguments):
    return subprocess.run([os.environ["ZORUMA_DRIVE"], "--lang", "en", *arguments], input=script, text=True,
                          capture_output=True, timeout=300)


class DriveTest(unittest.TestCase):
    def test_a_script_file_uses_every_command(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "script").write_text(f"""
            # A new player gives a name, turns the first page of the help, and quits, so the last line must fail.
            tap EditBox \t
            type Anne Bonny
            tree
            tap zrm_r_tool_btn_ok
            until ZRMHelpPlayLayer
            wait 1
            drag 270 240 30 240
            until arrow_left
            shot {folder}/help.png
            back
            until Cancel
            wait 0.5
            tap 220 182
            until ZRMBattleScene
        """)

        run = drive("", "--size", "320x480", folder / "script")
        self.assertIn('until ZRMBattleScene": The game ended', run.stderr)
        self.assertRegex(run.stdout, re.compile(r'^ +Label "Anne Bonny" \(\d+, \d+\) \d+x\d+$', re.MULTILINE))
        self.assertEqual(struct.unpack_from(">4s12xII", (folder / "help.png").read_bytes()), (b"\x89PNG", 320, 480))

    def test_a_script_that_is_done_ends_quietly_with_0(self):
        run = drive("until ZRMTopScene\n")
        self.assertEqual((run.returncode, run.stdout, run.stderr), (0, "", ""))

    def test_a_command_that_cannot_be_done_ends_the_run_with_1_and_says_why(self):
        cases = {
            "tap Davy Jones": ("in vain", "ZRMTopScene ("),
            "type Anne": ("tap an edit box first", "ZRMTopScene ("),
            "shot /nowhere/title.png": ("Cannot write", "ZRMTopScene ("),
            "wait a while": ("This is no command", "wait SECONDS"),
            "drag 1 2 3": ("This is no command", "drag X1 Y1 X2 Y2"),
        }
        for command, complaints in cases.items():
            with self.subTest(command):
                run = drive(f"wait 0.1\n{command}\ntree\n")
                self.assertEqual((run.returncode, run.stdout), (1, ""))
                for part in (f'line 2, "{command}"', *complaints):
                    self.assertIn(part, run.stderr)


if __name__ == "__main__":
    unittest.main()
