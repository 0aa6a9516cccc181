"""Draws one moment of an animation as SVG, the way the engine would show it."""

import base64

from .animation import Keys
from .easing import EASINGS
from .pictures import render
from .svg import element


def png_address(path):
    return "data:image/png;base64," + base64.b64encode(path.read_bytes()).decode()


def value_at(value, time, convert=lambda value: value):
    """A layer's property at a time; `convert` brings each key into a form that can be blended."""
    if not isinstance(value, Keys):
        return convert(value)
    frames = value.frames
    following = next((index for index, frame in enumerate(frames) if frame[0] > time), None)
    if not following:
        return convert(frames[-1 if following is None else 0][1])
    (start, first, *_), (end, last, *easing) = frames[following - 1], frames[following]
    first, last = convert(first), convert(last)
    progress = EASINGS[easing[0] if easing else "linear"]((time - start) / (end - start))
    if isinstance(first, tuple):
        return tuple(a + (b - a) * progress for a, b in zip(first, last))
    return first + (last - first) * progress if isinstance(first, (int, float)) else first


def _pair(value):
    return tuple(value) if isinstance(value, (tuple, list)) else (value, value)


def _colour(text):
    return tuple(channel / 255 for channel in bytes.fromhex(text[1:]))


class Projector:
    """Frames refer to pictures and tints by id; `definitions` collects those for the sheet that shows them."""

    def __init__(self, catalog):
        self._catalog = catalog
        self._ids = {}
        self.definitions = []

    def frame(self, canvas, section, time):
        moment = min(time, section["duration"] - 1e-6)
        layers = (self._layer(layer, moment, 1, (1, 1, 1), "normal") for layer in section["layers"])
        return element("g", *layers, transform=f"translate(0 {canvas[1]}) scale(1 -1)")

    def _layer(self, layer, time, opacity, tint, blend):
        start, end = layer.get("during", (time, time + 1))
        if not start <= time < end:
            return ""
        time -= layer.get("delay", 0)
        if "repeat" in layer:
            time %= layer["repeat"]

        def now(name, default, *convert):
            return value_at(layer.get(name, default), time, *convert)

        opacity *= min(1, max(0, now("opacity", 1)))
        tint = tuple(round(a * b, 2) for a, b in zip(tint, now("tint", "#ffffff", _colour)))
        blend = layer.get("blend", blend)
        (x, y), (scale_x, scale_y) = now("position", (0, 0), _pair), now("scale", 1, _pair)
        if opacity == 0 or abs(scale_x * scale_y) < 1e-6:
            return ""
        own = self._surface(layer, now("picture", None), tint)
        if own:
            own = element("g", own, opacity=opacity, style="mix-blend-mode:screen" if blend == "add" else None)
        return element(
            "g", own, *(self._layer(child, time, opacity, tint, blend) for child in layer.get("layers", ())),
            transform=f"translate({x + now('x', 0):g} {y + now('y', 0):g}) rotate({-now('rotation', 0):g}) "
                      f"scale({scale_x:g} {scale_y:g})")

    def _surface(self, layer, cel, tint):
        if not cel and "fill" not in layer:
            return ""
        width, height = cel.measure(self._catalog) if cel else layer["fill"]
        pivot_x, pivot_y = layer.get("pivot", (.5, .5))
        place = f"translate({-pivot_x * width:g} {(1 - pivot_y) * height:g}) scale(1 -1)"
        if not cel:
            colour = "#" + bytes(round(255 * min(1, max(0, channel))) for channel in tint).hex()
            return element("rect", width=width, height=height, fill=colour, transform=place)
        return element("use", href=f"#{self._define(cel, self._image)}", transform=place,
                       filter=None if tint == (1, 1, 1) else f"url(#{self._define(tint, self._tint)})")

    def _define(self, thing, markup):
        if thing not in self._ids:
            self._ids[thing] = f"d{len(self._ids)}"
            self.definitions.append(markup(thing, self._ids[thing]))
        return self._ids[thing]

    def _image(self, cel, name):
        width, height = cel.measure(self._catalog)
        if document := cel.document(self._catalog):
            return element("image", id=name, width=width, height=height, preserveAspectRatio="none",
                           href=png_address(render(document, 2 * cel.detail)))
        return element("rect", id=name, width=width, height=height, fill="#f0f", fill_opacity=.3, stroke="#f0f")

    @staticmethod
    def _tint(tint, name):
        matrix = "{} 0 0 0 0  0 {} 0 0 0  0 0 {} 0 0  0 0 0 1 0".format(*tint)
        return element("filter", element("feColorMatrix", values=matrix), id=name, color_interpolation_filters="sRGB")
