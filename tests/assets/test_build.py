"""The asset build, run as CMake runs it, on a few tiny sources."""

import base64
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "assets" / "build.py"


def svg(body='<circle r="5"/>', attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" {attributes}>{body}</svg>'


def png_size(data):
    return struct.unpack(">II", data[16:24])


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art, self.out = self.root / "art", self.root / "package"

    def run_build(self, sources):
        for name, text in sources.items():
            (self.art / name).parent.mkdir(parents=True, exist_ok=True)
            (self.art / name).write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, BUILD, "--art", self.art, "--out", self.out], capture_output=True,
                              text=True, env=os.environ | {"ZORUMA_ASSET_CACHE": str(self.root / "cache")})

    def build(self, sources):
        result = self.run_build(sources)
        self.assertEqual(result.returncode, 0, result.stderr)

    def manifest(self, path="hd/res.json"):
        manifest = json.loads((self.out / path).read_text())
        return manifest["version"], {entry["n"]: entry["v"] for entry in manifest["list"]}

    def strings(self, language):
        return {node.get("key"): node.text for node in ET.parse(self.out / f"string_{language}.xml").getroot()}

    def test_one_source_gives_both_languages_and_resolutions(self):
        self.build({"zrm_r_yes.svg": svg('<text y="9" data-ja="はい" data-en="Yes"/>'),
                    "zrm_r_same.svg": svg(attributes='data-keyed=""'),
                    "flash/zrm_f_sky.svg": svg(attributes='data-format="jpg"'),
                    "part.svg": svg(),
                    "texts.toml": 'hello = { ja = "やあ", en = " <Tom> & Jo\\n" }'})

        self.assertEqual(self.strings("ja"),
                         {"hello": "やあ", "zrm_r_yes": "zrm_r_yes.png", "zrm_r_same": "zrm_r_same.png"})
        self.assertEqual(self.strings("en"),
                         {"hello": " <Tom> & Jo\n", "zrm_r_yes": "zrm_r_yes_en.png", "zrm_r_same": "zrm_r_same.png"})
        for folder, size in (("hd", (40, 20)), ("half", (20, 10))):
            self.assertCountEqual(self.manifest(f"{folder}/res.json")[1],
                                  ["zrm_r_yes.png", "zrm_r_same.png", "flash/zrm_f_sky.jpg"])
            self.assertCountEqual(self.manifest(f"{folder}/res_en.json")[1], ["zrm_r_yes_en.png"])
            japanese, english = ((self.out / folder / f"zrm_r_yes{end}.png").read_bytes() for end in ("", "_en"))
            self.assertEqual(png_size(english), size)
            self.assertNotEqual(japanese, english)
            self.assertTrue((self.out / folder / "flash/zrm_f_sky.jpg").read_bytes().startswith(b"\xff\xd8"))

    def test_versions_rise_only_for_what_changed(self):
        self.build({"zrm_r_a.svg": svg('<use href="part.svg"/>'), "zrm_r_b.svg": svg(), "part.svg": svg()})
        first, first_files = self.manifest()
        english = self.manifest("hd/res_en.json")

        self.build({"part.svg": svg()})
        self.assertEqual(self.manifest(), (first, first_files))

        self.build({"part.svg": svg('<circle r="7"/>')})
        second, second_files = self.manifest()
        self.assertGreater(second, first)
        self.assertGreater(second_files["zrm_r_a.png"], first_files["zrm_r_a.png"])
        self.assertEqual(second_files["zrm_r_b.png"], first_files["zrm_r_b.png"])
        self.assertEqual(self.manifest("hd/res_en.json"), english)

    def test_the_package_follows_removed_sources_and_regains_lost_files(self):
        self.build({"zrm_r_a.svg": svg(), "zrm_r_b.svg": svg()})
        (self.out / "hd/zrm_r_a.png").unlink()
        self.build({})
        self.assertTrue((self.out / "hd/zrm_r_a.png").exists())

        (self.art / "zrm_r_b.svg").unlink()
        self.build({})
        self.assertFalse((self.out / "hd/zrm_r_b.png").exists())
        self.assertCountEqual(self.manifest()[1], ["zrm_r_a.png"])

    def test_an_animation_embeds_private_pictures_and_names_shipped_ones(self):
        self.build({"part.svg": svg(), "flash/zrm_f_shared.svg": svg(), "film.py": """
from studio.animation import *
animation("zrm_f_film", (50, 50), {"go": section(
    1, layer(drawing("part.svg", name="own.png"), x=tween(0, 1, 0, 9, "out")), shipped("flash/zrm_f_shared.png"),
    slot("prize.png", 8, 8), events=[(.5, "top")])})
"""})
        film = json.loads((self.out / "hd/flash/zrm_f_film.sam").read_text())
        self.assertEqual(png_size(base64.b64decode(film["pictures"]["own.png"].pop("png"))), (40, 20))
        self.assertEqual(film["pictures"], {"own.png": {"size": [20, 10]}, "prize.png": {"size": [8, 8]},
                                            "zrm_f_shared.png": {"size": [20, 10], "file": "zrm_f_shared.png"}})
        self.assertEqual(film["sections"]["go"], {
            "duration": 1, "events": [{"time": .5, "name": "top"}],
            "layers": [{"picture": "own.png", "x": {"keys": [[0, 0], [1, 9, "out"]]}},
                       {"picture": "zrm_f_shared.png"}, {"picture": "prize.png"}]})

    def test_a_fault_in_the_sources_fails_the_build_and_is_named(self):
        greeting = 'hello = { ja = "やあ", en = "Hi" }'
        faults = {
            '"hello" has no text in "en"': {"texts.toml": 'hello = { ja = "やあ" }'},
            "differ in their % fields": {"texts.toml": 'count = { ja = "%d本", en = "knives" }'},
            "already defined": {"a/texts.toml": greeting, "b/texts.toml": greeting},
            "lacks a language": {"zrm_r_a.svg": svg('<text data-ja="はい"/>')},
            "the font has no": {"zrm_r_a.svg": svg('<text data-fit="9">ก</text>')},
            "nothing defines #rust": {"zrm_r_a.svg": svg('<circle fill="url(#rust)"/>')},
            "no colour --rust": {"zrm_r_a.svg": svg('<circle fill="var(--rust)"/>')},
            "includes itself": {"zrm_r_a.svg": svg('<use href="zrm_r_a.svg"/>')},
            "zrm_r_a.svg: mismatched tag": {"zrm_r_a.svg": svg("<g>")},
            "is made by both": {"zrm_r_a.svg": svg(), "a.py": "import studio\nstudio.picture('zrm_r_a', 1, 1)"},
            "tool 2 has no zrm_r_02.png": {"zrm_r_01.svg": svg(),
                                           "a.py": "import studio\nstudio.require('tool', [1, 2], 'zrm_r_{:02}.png')"},
        }
        for complaint, sources in faults.items():
            with self.subTest(complaint):
                shutil.rmtree(self.art, ignore_errors=True)
                result = self.run_build(sources)
                self.assertEqual(result.returncode, 1)
                self.assertIn(complaint, result.stderr)
                self.assertNotIn("Traceback", result.stderr)


if __name__ == "__main__":
    unittest.main()
