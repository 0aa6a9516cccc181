"""The shapes that screens are made of. Each returns SVG markup that fills a box from the origin to (width, height);
move it with `group(..., x=, y=)`. Words are a ("ja", "en") pair or one string; materials are those of the palette."""

import math
import random

from studio import element, group, picture, use
from studio.fonts import MIDDLE, font

INK = "var(--ink)"
ATLAS_CHARACTERS = "+,-./0123456789:"


def rect(x, y, width, height, radius=0, fill="none", **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def _paint(fill):
    """A material's gradient, or any other paint as it is."""
    return f"url(#{fill})" if fill.isalpha() and fill != "none" else fill


def _text(words, x, y, size, fit, anchor, **attributes):
    translations = {} if isinstance(words, str) else {"data_ja": words[0], "data_en": words[1]}
    content = words.replace("&", "&amp;").replace("<", "&lt;") if isinstance(words, str) else ""
    return element("text", content, x=x, y=y, font_size=size, text_anchor=anchor, dominant_baseline="central",
                   data_fit=fit, **translations, **attributes)


def lettering(words, x, y, size, fit=None, fill="white", outline=INK, anchor="middle", rim=None):
    """Outlined display lettering centred on y, no wider than `fit`. `rim` is the colour of a second, outer line."""
    line, drop = 1.2 + size * .15, size * .07

    def stroked(colour, width):
        return "".join(_text(words, x, y + offset, size, fit, anchor, fill=colour, stroke=colour, stroke_width=width)
                       for offset in (drop, 0))

    return ((stroked(rim, line * 1.9) if rim else "") + stroked(outline, line)
            + _text(words, x, y, size, fit, anchor, fill=_paint(fill)))


def caption(words, x, y, size, fit=None, wrap=None, fill="var(--text)", anchor="middle", weight=700, leading=1.35):
    """Plain text for reading, its lines centred on y."""
    return _text(words, x, y, size, fit, anchor, data_wrap=wrap, data_leading=leading, fill=fill, font_weight=weight)


def icon(drawing, x, y, size, rotate=0, **options):
    """A square drawing centred on (x, y). The options are those of `use`."""
    return group(use(drawing, -size / 2, -size / 2, size, size, **options), x=x, y=y, rotate=rotate)


def sparkle(x, y, size=16, fill="#fff"):
    return group(element("use", href="#spark", fill=fill), x=x, y=y, scale=size / 16)


def sunburst(radius, count=12, colour="#fff"):
    """Rays round the origin that fade towards their tips."""
    name = f"sunburst-{radius:g}-{colour.strip('#var(-)')}"
    stops = (element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
             for offset, opacity in ((0, 1), (.45, .55), (1, 0)))
    half = radius * math.tan(math.pi / count / 2)
    rays = (element("path", d=f"M0 0L{-half:g} {-radius}H{half:g}z", transform=f"rotate({360 * index / count:g})")
            for index in range(count))
    return (element("radialGradient", *stops, id=name, gradientUnits="userSpaceOnUse", cx=0, cy=0, r=radius)
            + element("g", *rays, fill=f"url(#{name})"))


def button(width, height, words=None, material="gold", icon=None, size=None, radius=None):
    """A glossy button with a lip. `icon` is a square drawing shown before the words."""
    radius = radius or min(10, height / 3)
    lip = max(2.5, height * .11)
    middle = (height - lip + 1.5) / 2
    body = element(
        "g",
        rect(1, 1, width - 2, height - 2, radius, "var(--dark)"),
        rect(1, 1, width - 2, height - 2, radius, INK, opacity=.3),
        rect(1, 1, width - 2, height - 2 - lip, radius, "var(--fill)"),
        rect(2.6, 2.6, width - 5.2, height - 4.2 - lip, radius - 1.5, stroke="var(--light)", opacity=.7),
        rect(4, 3.2, width - 8, middle - 3.5, radius - 3, "url(#gloss)", opacity=.8),
        element("path", d=f"M5.2 {3 + radius * .6:g}q.6 -3 4 -3.8", fill="none", stroke="#fff", stroke_width=1.4,
                opacity=.9),
        rect(1, 1, width - 2, height - 2, radius, stroke=INK, stroke_width=2),
        data_material=material)
    left = 7
    if icon:
        side = height * .68
        body += use(icon, 6, middle - side / 2, side, side)
        left += side
    if words:
        body += lettering(words, (left + width - 7) / 2, middle - .3, size or height * .47, fit=width - left - 11)
    return body


def button_picture(name, words, width, height=30, material="gold", **options):
    """Declares a button. A pair of words makes `name` a localized key; one string leaves it a plain file."""
    picture(name, width, height, button(width, height, words, material, **options))


def planks(width, height, radius=0, material="wood", board=22):
    """Horizontal boards with grain and nails, without an outline."""
    chance = random.Random(f"{width}x{height}")
    count = max(1, round(height / board))
    pitch = height / count
    parts = []
    for row in range(count):
        top = row * pitch
        parts += [rect(0, top, width, pitch + .5, 0, "var(--base)"),
                  rect(0, top, width, pitch, 0, "var(--fill)", opacity=chance.uniform(.3, .6))]
        for _ in range(max(2, round(width / 36))):
            x, y, length = chance.uniform(-20, width), top + pitch * chance.uniform(.2, .85), chance.uniform(12, 30)
            parts.append(element("path", d=f"M{x:.1f} {y:.1f}q{length / 2:.1f} -1.6 {length:.1f} 0t{length:.1f} 0",
                                 fill="none", stroke="var(--dark)", stroke_width=.7, opacity=.5))
        if row:
            parts += [rect(0, top - .5, width, 1, 0, INK, opacity=.55),
                      rect(0, top + .5, width, .8, 0, "var(--light)", opacity=.7)]
    return _clipped(width, height, radius, element("g", *parts, data_material=material))


def _clipped(width, height, radius, *content):
    name = f"box-{width:g}-{height:g}-{radius:g}"
    return (element("clipPath", rect(0, 0, width, height, radius, "#fff"), id=name)
            + element("g", *content, clip_path=f"url(#{name})"))


def parchment(width, height, radius=6, material="parchment"):
    """A sheet that darkens towards its edges; a large one carries a faint compass rose. Dark in a dark material."""
    edge = rect(0, 0, width, height, radius, stroke="var(--dark)", stroke_width=12, filter="url(#hazy)", opacity=.9)
    side = min(width, height) * .72
    rose = icon("compass-rose.svg", width / 2, height / 2, side, material=material, opacity=.3) if side > 70 else ""
    sheet = _clipped(width, height, radius, rect(0, 0, width, height, 0, "var(--base)"), edge, rose,
                     rect(0, 0, width, 2.5, 0, INK, opacity=.2))
    return element("g", sheet, rect(0, 0, width, height, radius, stroke=INK, stroke_width=1.5), data_material=material)


def panel(width, height, inside="parchment", top=9, bottom=9, side=9, frame="wood", corners="gold", sheet=None):
    """A wooden frame with metal corners round a sheet. A deep `top` or `bottom` is a board for a title or buttons.
    `sheet` is markup to show in place of the parchment."""
    brackets = (group(use("corner-bracket.svg", material=corners), x=x, y=y, scale=(flip_x, flip_y))
                for x, flip_x in ((0, 1), (width, -1)) for y, flip_y in ((0, 1), (height, -1)))
    return "".join([
        group(planks(width - 3, height - 3, 11, frame, board=36), x=1.5, y=1.5),
        rect(3.2, 3.2, width - 6.4, height - 6.4, 9.5, stroke=f"var(--{frame}-light)", opacity=.8),
        rect(1.5, 1.5, width - 3, height - 3, 11, stroke=INK, stroke_width=2.4),
        sheet or group(parchment(width - 2 * side, height - top - bottom, 5, inside), x=side, y=top),
        *brackets])


def plate(width, height, material="darkwood", radius=None, trim="gold"):
    """A raised plate with a thin metal trim: dark for white text, "parchment" for dark text."""
    radius = min(8, height / 2 - 1) if radius is None else radius
    return (rect(.8, .8, width - 1.6, height - 1.6, radius, _paint(material), stroke=INK, stroke_width=1.6)
            + rect(2.2, 2.2, width - 4.4, height - 4.4, max(0, radius - 1.4), stroke=_paint(trim), stroke_width=1.1))


def inset(width, height, radius=5, fill="#EBD9AE"):
    """A sunken field for a number or a text."""
    shade = rect(0, 1.2, width, height + 4, radius, stroke=INK, stroke_width=3, opacity=.18)
    return (_clipped(width, height, radius, rect(0, 0, width, height, 0, fill), shade)
            + rect(.5, .5, width - 1, height - 1, radius, stroke=INK, opacity=.55))


def ribbon(width, height, words=None, material="red", size=None, fill="white"):
    """A heading: an arched banner with folded swallow tails."""
    tail, drop, arch = min(height * .62, width / 6), height * .2, height * .09
    top, bottom = 1.2 + arch, height - drop - 1.2
    end = element("g", element("path", fill="var(--dark)", d=f"M{tail * 1.5:g} {top + drop:g}H1.5l{tail * .42:g} "
                               f"{(bottom - top) / 2:g}L1.5 {bottom + drop:g}H{tail * 1.5:g}z"),
                  element("path", fill=INK, d=f"M{tail:g} {bottom:g}l{tail * .5:g} {drop:g}v{-drop - 2:g}z"))
    span = width - 2 * tail

    def edge(y, margin=0):
        return f"M{tail + margin:g} {y:g}q{span / 2 - margin:g} {-2 * arch:g} {span - 2 * margin:g} 0"

    band = f"{edge(top)}V{bottom:g}q{-span / 2:g} {-2 * arch:g} {-span:g} 0z"
    body = element("g", end, group(end, x=width, scale=(-1, 1)), element("path", d=band, fill="var(--fill)"),
                   element("path", d=edge(top + 2.6, 3) + edge(bottom - 3, 3), fill="none",
                           stroke="var(--gold-light)", stroke_width=.9, opacity=.85),
                   stroke=INK, stroke_width=1.8, data_material=material)
    if words:
        body += lettering(words, width / 2, (top + bottom) / 2 - arch, size or (bottom - top) * .6, span - 16, fill)
    return body


def ribbon_picture(name, words, width, height=40, material="red", **options):
    """Declares a heading."""
    picture(name, width, height, ribbon(width, height, words, material, **options))


def balloon(width, height, tail=12, tail_x=None):
    """A speech balloon whose tail, part of the height, points down at `tail_x`."""
    x, r, right, bottom = tail_x or width / 2, 9, width - 1.2, height - tail - 1.2
    outline = (f"M{1.2 + r} 1.2H{right - r:g}q{r} 0 {r} {r}V{bottom - r:g}q0 {r} -{r} {r}H{x + 9:g}"
               f"q-2 {tail * .7:g} -12 {tail}q3 {-tail * .5:g} -3 {-tail}H{1.2 + r}q-{r} 0 -{r} -{r}V{1.2 + r}"
               f"q0 -{r} {r} -{r}z")
    return element("path", d=outline, fill="url(#paper)", stroke=INK, stroke_width=2)


def arrow(width, height, pointing="up", material="gold"):
    """A plump arrowhead that points "up", "right", "down" or "left"."""
    turns = ("up", "right", "down", "left").index(pointing)
    across, along = (side / 2 - 1.2 for side in ((height, width) if turns % 2 else (width, height)))
    shape = element("path", d=f"M0 {-along:g}L{across:g} {along:g}Q0 {along * .45:g} {-across:g} {along:g}z",
                    fill=_paint(material), stroke=INK, stroke_width=1.8)
    shine = element("path", d=f"M{-across * .1:g} {-along * .42:g}L{-across * .48:g} {along * .36:g}", stroke="#fff",
                    stroke_width=1.2, opacity=.8)
    return group(shape, shine, x=width / 2, y=height / 2, rotate=90 * turns)


def digit_atlas(name, width, height, fill="white", first="+", outline=INK):
    """Declares a row of width x height cells with the characters from `first` to ":", as large as the cells allow."""
    line = 1 + min(width, height) * .1
    size = min((height - line - .7) / (2 * MIDDLE), width * 1.75)
    cells = []
    for index, character in enumerate(ATLAS_CHARACTERS[ATLAS_CHARACTERS.index(first):]):
        advance = font().width(character, size)
        squeeze = min(1, (width - line + .4) / advance)
        lift = .16 * size if character == "," else 0
        glyph = element("text", character, x=-advance / 2, y=MIDDLE * size - lift, font_size=size,
                        fill=_paint(fill), stroke=outline, stroke_width=line, paint_order="stroke")
        scale = (squeeze, .85 if character == "/" else 1)
        cells.append(element("svg", group(glyph, x=width / 2, y=height / 2, scale=scale),
                             x=index * width, width=width, height=height))
    picture(name, width * len(cells), height, *cells)
