#!/usr/bin/env python3
"""Builds the game's pictures, animations, particles, sounds and texts from the sources in art/."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from studio import AssetError
from studio.catalog import ART
from studio.package import build_package


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the package folder to bring up to date")
    parser.add_argument("--art", type=Path, default=ART, help="the folder of sources (default: art/)")
    options = parser.parse_args()
    try:
        changed = build_package(options.art.resolve(), options.out)
    except AssetError as error:
        sys.exit(f"error: {error}")
    if changed:
        print(f"assets: {changed} files updated")


if __name__ == "__main__":
    main()
