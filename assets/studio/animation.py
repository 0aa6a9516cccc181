"""Writes the ".sam" animations of docs/animation-format.md. Unlike SVG, y points up here, as in the engine."""

import base64
import json
from dataclasses import dataclass

from .cache import digest, stored
from .catalog import LANGUAGES, RESOLUTIONS, Output, Product, current, declaring_file
from .easing import EASINGS
from .errors import AssetError
from .pictures import render
from .svg import Document, use

_LAYER_KEYS = {"picture", "fill", "pivot", "position", "x", "y", "scale", "rotation", "opacity", "tint", "blend",
               "during", "delay", "repeat", "name"}


@dataclass(frozen=True)
class Cel:
    """A picture in an animation: embedded if it has a `body`, a file of the package if it has a `file`, else a slot."""

    name: str
    size: tuple = None
    body: str = None
    file: str = None
    detail: float = 1

    def measure(self, catalog):
        if self.file and self.file not in catalog.assets:
            raise AssetError(f"there is no picture {self.file}")
        return self.size or catalog.assets[self.file].size

    def document(self, catalog):
        """Its SVG, or None for an empty slot."""
        if self.file:
            return catalog.assets[self.file].documents(catalog.library)[LANGUAGES[0]]
        if self.body is None:
            return None
        document = Document(catalog.library, self.body, self.size, LANGUAGES[0])
        if document.translated:
            raise AssetError("an animation serves both languages, so its lettering cannot be translated")
        return document.text

    def entry(self, catalog, scale):
        entry = {"size": self.measure(catalog)}
        if self.file:
            entry["file"] = self.file.removeprefix("flash/")
        elif self.body is not None:
            entry["png"] = base64.b64encode(render(self.document(catalog), scale * self.detail).read_bytes()).decode()
        return entry


def cel(width, height, *body, name=None, detail=1):
    """A private picture, stored inside the animation. `name` lets the game replace it; a `detail` below 1 saves
    pixels on something large and soft."""
    markup = "".join(body)
    return Cel(name or digest(width, height, markup, detail)[:8], (width, height), markup, detail=detail)


def drawing(file, width=None, name=None, detail=1, **options):
    """A private picture made of "file.svg", at its own size or at `width`. The options are those of `use`."""
    own_width, own_height = current().library.size(file)
    width = width or own_width
    height = round(own_height * width / own_width)
    return cel(width, height, use(file, 0, 0, width, height, **options), name=name, detail=detail)


def shipped(file, size=None, name=None):
    """A picture file of the package, such as "flash/zrm_f_gacha_40x40.png", which is not stored a second time."""
    return Cel(name or file.rpartition("/")[2], size, file=file)


def slot(name, width, height):
    """An empty place that the game fills by that name."""
    return Cel(name, (width, height))


class Keys:
    """An animated value. `first + second` plays one after the other."""

    def __init__(self, frames):
        self.frames = [tuple(frame) for frame in frames]
        times = [round(frame[0], 4) for frame in self.frames]
        if times != sorted(times):
            raise AssetError(f"{declaring_file()}: keys out of order: {times}")
        if unknown := {easing for frame in self.frames for easing in frame[2:]} - EASINGS.keys():
            raise AssetError(f"{declaring_file()}: there is no easing {unknown.pop()}")

    def __add__(self, later):
        return Keys(self.frames + later.frames)


def keys(*frames):
    """Each frame is (time, value) or (time, value, easing of the way there)."""
    return Keys(frames)


def tween(start, end, first, last, easing="linear"):
    return keys((start, first), (end, last, easing))


def layer(*content, at=None, **properties):
    """A layer that draws its content back to front: cels, other layers, or lists of them. `at` is its position."""
    if unknown := properties.keys() - _LAYER_KEYS:
        raise AssetError(f"{declaring_file()}: a layer has no {unknown.pop()}")
    result = {name: value for name, value in {"position": at, **properties}.items() if value is not None}
    if content and isinstance(content[0], Cel):
        result["picture"], *content = content
    if layers := _layers(content):
        result["layers"] = layers
    return result


def _layers(content):
    layers = []
    for item in content:
        if isinstance(item, (Cel, dict)):
            layers.append(layer(item) if isinstance(item, Cel) else item)
        else:
            layers += _layers(item)
    return layers


def section(duration, *content, events=()):
    """`events` are (time, name) or (time, name, id)."""
    result = {"duration": duration, "layers": _layers(content)}
    if events:
        result["events"] = [dict(zip(("time", "name", "id"), event)) for event in events]
    return result


@dataclass
class Animation:
    name: str
    canvas: tuple
    sections: dict
    source: str

    def build(self, catalog):
        cels = {}
        sections = _plain(self.sections, cels)
        outputs = []
        for folder, scale in RESOLUTIONS.items():
            pictures = {name: picture.entry(catalog, scale) for name, picture in cels.items()}
            film = {"canvas": self.canvas, "sections": sections, "pictures": pictures}
            outputs.append(Output(folder, self.name, stored(json.dumps(film, separators=(",", ":")))))
        return Product(outputs, {})


def _plain(value, cels):
    """`value` as JSON data; the cels met on the way are collected by name."""
    match value:
        case Cel():
            if cels.setdefault(value.name, value) != value:
                raise AssetError(f"two different pictures are named {value.name}")
            return value.name
        case Keys():
            return {"keys": _plain(value.frames, cels)}
        case dict():
            return {name: _plain(item, cels) for name, item in value.items()}
        case list() | tuple():
            return [_plain(item, cels) for item in value]
        case float():
            return round(value, 4)
    return value


def animation(name, canvas, sections):
    """Declares "flash/name.sam" with a (width, height) canvas and its sections by name."""
    current().add(Animation(f"flash/{name}.sam", canvas, sections, declaring_file()))
