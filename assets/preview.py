#!/usr/bin/env python3
"""Shows art without starting the game: a contact sheet of the pictures, and film strips of the animations, whose
names match the patterns. "zrm_f_gacha:open" picks one section; "coin.svg" is a drawing that others include."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from studio import AssetError
from studio.catalog import ART, LANGUAGES, load
from studio.sheet import Style, contact_sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="names, with * and ? as in the shell")
    parser.add_argument("-o", "--out", type=Path, default=Path("sheet.png"))
    parser.add_argument("--lang", choices=LANGUAGES, help="show one language only")
    parser.add_argument("--zoom", type=float, default=2, help="pixels a point (default: 2)")
    parser.add_argument("--width", type=int, default=1600, help="of the sheet in pixels (default: 1600)")
    parser.add_argument("--on", default="#7d95a3", help="the colour behind the pictures")
    parser.add_argument("--frames", type=int, default=8, help="in a film strip (default: 8)")
    options = parser.parse_args()
    languages = [options.lang] if options.lang else LANGUAGES
    style = Style(options.zoom, options.width, options.on, options.frames, languages)
    try:
        options.out.write_bytes(contact_sheet(load(ART), options.patterns, style))
    except AssetError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
