"""Measures lettering with the advance widths of the font that draws it."""

import re
import struct
from functools import cache
from pathlib import Path

from .cache import pipe
from .errors import AssetError

FAMILY = "M PLUS 1"
STYLES = {"400": "Regular", "normal": "Regular", "500": "Medium", "600": "SemiBold", "700": "Bold", "bold": "Bold",
          "800": "ExtraBold", "900": "Black"}
MIDDLE = 0.365  # height of the middle of capitals and kana over the baseline, in ems

# A Latin word or one Japanese character, with the marks that may not begin a line.
_UNBREAKABLE = re.compile(r"[「（『]?(?:[!-~]+|.)[、。！？」』）ーっゃゅょッャュョ… ]*")


class Font:
    """The character map and horizontal metrics of an OpenType file."""

    def __init__(self, data):
        self._data = data
        count, = self._read(">H", 4)
        tables = dict(self._read(">4s4xI", 12 + 16 * index) for index in range(count))
        self._units_per_em, = self._read(">H", tables[b"head"] + 18)
        metrics, = self._read(">H", tables[b"hhea"] + 34)
        self._advances = self._read(f">{2 * metrics}H", tables[b"hmtx"])[::2]
        self._glyphs = self._character_map(tables[b"cmap"])

    def width(self, text, size):
        try:
            glyphs = [min(self._glyphs[ord(character)], len(self._advances) - 1) for character in text]
        except KeyError as error:
            raise AssetError(f'the font has no "{chr(error.args[0])}" for "{text}"') from None
        return sum(self._advances[glyph] for glyph in glyphs) * size / self._units_per_em

    def wrap(self, text, size, width):
        lines = [""]
        for piece in _UNBREAKABLE.findall(text):
            if lines[-1] and self.width((lines[-1] + piece).rstrip(), size) > width:
                lines.append("")
            lines[-1] += piece
        return [line.rstrip() for line in lines]

    def _read(self, layout, offset):
        return struct.unpack_from(layout, self._data, offset)

    def _character_map(self, start):
        count, = self._read(">H", start + 2)
        subtables = [start + self._read(">I", start + 8 + 8 * index)[0] for index in range(count)]
        table = next(offset for offset in subtables if self._read(">H", offset) == (4,))
        segments = self._read(">H", table + 6)[0] // 2
        ends = table + 14
        starts, deltas, ranges = (ends + 2 + 2 * segments * index for index in (1, 2, 3))
        glyphs = {}
        for at in range(0, 2 * segments, 2):
            last, first, delta, jump = (self._read(">H", array + at)[0] for array in (ends, starts, deltas, ranges))
            for code in range(first, last + 1):
                glyph = self._read(">H", ranges + at + jump + 2 * (code - first))[0] if jump else code
                if glyph:
                    glyphs[code] = (glyph + delta) & 0xFFFF
        return glyphs


@cache
def font(weight="900"):
    if str(weight) not in STYLES:
        raise AssetError(f"no font of weight {weight}")
    found = pipe(["fc-match", "--format=%{family}\n%{file}", f"{FAMILY}:style={STYLES[str(weight)]}"], b"")
    families, path = found.decode().split("\n")
    if FAMILY not in families.split(","):
        raise AssetError(f'the font "{FAMILY}" is not installed (Debian package fonts-mplus)')
    return Font(Path(path).read_bytes())
