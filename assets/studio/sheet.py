"""Lays pictures and film strips out on one captioned sheet."""

from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from fnmatch import fnmatch
from pathlib import PurePosixPath

from .animation import Animation
from .cache import pipe
from .errors import AssetError
from .film import Projector, png_address
from .pictures import Picture, render
from .svg import element, group, use

GAP = 8
CAPTION = 14
CAPTION_LETTER = 5.6  # about the width of one


@dataclass
class Style:
    zoom: float
    width: int
    background: str
    frames: int
    languages: list


@dataclass
class Tile:
    """Something to show, measured in the sheet's pixels."""

    caption: str
    width: float
    height: float
    markup: str
    starts_row: bool = False


def contact_sheet(catalog, patterns, style):
    """The PNG of everything that the patterns match."""
    projector, tiles = Projector(catalog), []
    for pattern in patterns:
        names, _, sections = pattern.partition(":")
        found = _matching(catalog, names)
        if not found:
            raise AssetError(f"nothing matches {pattern}")
        with ThreadPoolExecutor() as pool:
            pictures = [asset for asset in found if isinstance(asset, Picture)]
            tiles += sum(pool.map(lambda picture: _picture_tiles(catalog, picture, style), pictures), [])
        for asset in found:
            if isinstance(asset, Animation):
                tiles += _film_tiles(projector, asset, sections or "*", style)
    body, height = _flow(tiles, style.width)
    sheet = element("svg", element("defs", *projector.definitions),
                    element("rect", width="100%", height="100%", fill=style.background), body,
                    xmlns="http://www.w3.org/2000/svg", width=style.width, height=round(height))
    return pipe(["rsvg-convert", "--unlimited"], sheet.encode())


def _matching(catalog, pattern):
    if pattern.endswith(".svg"):
        return [Picture(name, catalog.library.size(name), use(name), False, name)
                for name in sorted(catalog.library.paths) if fnmatch(name, pattern)]
    return [asset for name, asset in sorted(catalog.assets.items())
            if fnmatch(name, pattern) or fnmatch(PurePosixPath(name).stem, pattern)]


def _picture_tiles(catalog, picture, style):
    documents = picture.documents(catalog.library)
    shown = [document for language, document in documents.items() if language in style.languages or len(documents) == 1]
    width, height = (side * style.zoom for side in picture.size)
    caption = "{} {:g}x{:g}".format(PurePosixPath(picture.name).stem.removeprefix("zrm_r_"), *picture.size)
    return [Tile("" if index else caption, width, height,
                 element("image", width=width, height=height, href=png_address(render(document, style.zoom))))
            for index, document in enumerate(shown)]


def _film_tiles(projector, animation, pattern, style):
    canvas_width, canvas_height = animation.canvas
    zoom = min(style.zoom, ((style.width - GAP) / min(style.frames, 8) - GAP) / canvas_width)
    width, height = canvas_width * zoom, canvas_height * zoom
    for name, section in animation.sections.items():
        for index in range(style.frames if fnmatch(name, pattern) else 0):
            time = section["duration"] * (index + 1) / style.frames
            frame = element("svg", element("rect", width="100%", height="100%", fill_opacity=.15),
                            group(projector.frame(animation.canvas, section, time), scale=zoom),
                            width=width, height=height)
            yield Tile(f"{'' if index else name} {time:.2f} s", width, height, frame, starts_row=index == 0)


def _flow(tiles, sheet_width):
    x, y, row_height, parts = GAP, GAP, 0, []
    for tile in tiles:
        width = max(tile.width, len(tile.caption) * CAPTION_LETTER)
        if row_height and (tile.starts_row or x + width > sheet_width):
            x, y, row_height = GAP, y + row_height + CAPTION + GAP, 0
        caption = element("text", tile.caption, y=-4, font_family="'M PLUS 1'", font_size=10, fill="#fff")
        parts.append(group(caption, tile.markup, x=round(x), y=round(y + CAPTION)))
        x, row_height = x + width + GAP, max(row_height, tile.height)
    return "".join(parts), y + row_height + CAPTION + GAP
