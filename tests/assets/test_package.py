"""The game's real package: its manifests, and its sounds as a player's device decodes them."""

import json
import math
import os
import unittest
import wave
from array import array
from functools import cache
from io import BytesIO
from operator import sub
from pathlib import Path
from xml.etree import ElementTree

from studio.cache import pipe

PACKAGE = Path(os.environ["ZORUMA_PACKAGE"])
SOUNDS = sorted((PACKAGE / "Sound.android").glob("*.ogg"))
MUSIC = [path for path in SOUNDS if "bgm" in path.name]
EFFECTS = [path for path in SOUNDS if path not in MUSIC]
FULL_SCALE = 32768


@cache
def decode(path):
    """The channels, and the sample rate."""
    with wave.open(BytesIO(pipe(["oggdec", "--quiet", "--output", "-", path], b""))) as file:
        frames, count = array("h", file.readframes(file.getnframes())), file.getnchannels()
        return [frames[channel::count] for channel in range(count)], file.getframerate()


def loudest_moment(path):
    (samples, *_), rate = decode(path)
    window = rate // 10
    loudest = max(math.hypot(*samples[start:start + window]) for start in range(0, len(samples), window // 2))
    return 20 * math.log10(loudest / math.sqrt(window) / FULL_SCALE)


class PackageTest(unittest.TestCase):
    def test_the_two_manifests_list_every_file_once_and_none_is_empty(self):
        for folder in (PACKAGE / "hd", PACKAGE / "half"):
            manifests = [folder / "res.json", folder / "res_en.json"]
            listed = [folder / entry["n"] for path in manifests for entry in json.loads(path.read_text())["list"]]
            self.assertCountEqual(listed + manifests, [path for path in folder.rglob("*") if path.is_file()])
            self.assertEqual([path for path in listed if path.stat().st_size == 0], [])

    def test_the_campaign_dialog_is_lettered_in_the_players_language(self):
        key, pictures = "zrm_r_menu_other_campaign", []
        for language, manifest in (("ja", "res.json"), ("en", "res_en.json")):
            strings = ElementTree.parse(PACKAGE / f"string_{language}.xml").getroot()
            (picture,) = [entry.text for entry in strings.iter("string") if entry.get("key") == key]
            pictures.append(picture)
            for folder in (PACKAGE / "hd", PACKAGE / "half"):
                with self.subTest(language=language, folder=folder.name):
                    self.assertIn(picture, [entry["n"] for entry in json.loads((folder / manifest).read_text())["list"]])
                    self.assertTrue((folder / picture).is_file())
        self.assertEqual(pictures, [f"{key}.png", f"{key}_en.png"])
        self.assertNotEqual(*((PACKAGE / "hd" / picture).read_bytes() for picture in pictures))

    def test_no_sound_clips(self):
        for path in SOUNDS:
            with self.subTest(path.name):
                peak = max(max(max(channel), -min(channel)) for channel in decode(path)[0])
                self.assertLess(peak, .9 * FULL_SCALE)

    def test_effects_are_level_with_each_other_and_end_in_silence(self):
        self.assertEqual(len({path.read_bytes() for path in EFFECTS}), 22)
        for path in EFFECTS:
            with self.subTest(path.name):
                self.assertAlmostEqual(loudest_moment(path), -16.5, delta=3)
                self.assertLess(abs(decode(path)[0][0][-1]), FULL_SCALE / 1000)

    def test_music_is_long_lies_under_the_effects_and_loops_without_a_click_or_gap(self):
        self.assertEqual(len(MUSIC), 3)
        for path in MUSIC:
            with self.subTest(path.name):
                self.assertAlmostEqual(loudest_moment(path), -19.5, delta=2.5)
                channels, rate = decode(path)
                for samples in channels:
                    self.assertGreaterEqual(len(samples), 30 * rate)
                    ending, opening = samples[-rate // 50:], samples[:rate // 50]
                    usual_step = max(max(map(abs, map(sub, part[1:], part))) for part in (ending, opening))
                    self.assertLess(abs(opening[0] - ending[-1]), usual_step / 2)
                    self.assertGreater(max(ending), FULL_SCALE / 1000)


if __name__ == "__main__":
    unittest.main()
