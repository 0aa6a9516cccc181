"""What lettering and included drawings look like once rendered."""

import tempfile
import unittest
from pathlib import Path

from studio.cache import pipe
from studio.fonts import font
from studio.pictures import rasterize
from studio.svg import Document, Library

WIDTH, HEIGHT = 200, 80


class DrawingTest(unittest.TestCase):
    def setUp(self):
        self.art = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def pixels(self, body, language="en"):
        """(x, y) -> (red, green, blue, alpha) of everything that is more than half opaque."""
        png = rasterize(Document(Library(self.art), body, (WIDTH, HEIGHT), language).text, 1)
        data = pipe(["pngtopam", "-alphapam"], png)[-4 * WIDTH * HEIGHT:]
        return {(index % WIDTH, index // WIDTH): tuple(data[4 * index:4 * index + 4])
                for index in range(WIDTH * HEIGHT) if data[4 * index + 3] > 127}

    def ink_box(self, body, language="en"):
        xs, ys = zip(*self.pixels(body, language))
        return min(xs), min(ys), max(xs) + 1, max(ys) + 1

    def test_long_lettering_fills_its_room_and_stays_centred(self):
        text = ('<text x="100" y="40" font-size="30" text-anchor="middle" dominant-baseline="central" data-fit="120" '
                'data-ja="魔法のナイフを購入" data-en="HIDDEN GOLD MINE"/>')
        for language in ("ja", "en"):
            with self.subTest(language):
                left, top, right, bottom = self.ink_box(text, language)
                self.assertIn(left, range(40, 44))
                self.assertIn(right, range(157, 161))
                self.assertAlmostEqual((top + bottom) / 2, 40, delta=1.5)

    def test_short_lettering_is_not_stretched(self):
        self.assertEqual(self.ink_box('<text x="9" y="40" font-size="20" data-fit="150">OK</text>'),
                         self.ink_box('<text x="9" y="40" font-size="20">OK</text>'))

    def test_lines_break_between_words_and_never_before_a_full_stop(self):
        self.assertEqual(font().wrap("stab the barrel", 10, 50), ["stab the", "barrel"])
        self.assertEqual(font().wrap("たるをさす。つぎ", 10, 50), ["たるをさ", "す。つぎ"])

    def test_each_use_of_a_drawing_has_its_own_material_even_in_its_gradients(self):
        (self.art / "palette.toml").write_text('[materials]\nruby = ["#fff", "#f00", "#000"]\n'
                                               'jade = ["#fff", "#0f0", "#000"]')
        (self.art / "gem.svg").write_text(
            '<svg width="10" height="10" data-material="ruby"><linearGradient id="g"><stop stop-color="var(--base)"/>'
            '</linearGradient><rect width="10" height="10" fill="url(#g)"/></svg>')
        pixels = self.pixels('<use href="gem.svg"/><use href="gem.svg" x="20" width="40" data-material="jade"/>')
        self.assertEqual(pixels[5, 5], (255, 0, 0, 255))
        self.assertEqual(pixels[59, 39], (0, 255, 0, 255))
        self.assertEqual(len(pixels), 10 * 10 + 40 * 40)


if __name__ == "__main__":
    unittest.main()
