"""Sets a <text> element: picks the language, breaks the lines and fits them to the room they have."""

import xml.etree.ElementTree as ET

from .errors import AssetError
from .fonts import MIDDLE, font

NARROWEST = 0.8  # letters are squeezed this far before they are made smaller
ANCHORS = {"start": 0, "middle": .5, "end": 1}
DIRECTIVES = ("data-ja", "data-en", "data-fit", "data-wrap", "data-leading", "dominant-baseline")


def is_translated(text):
    return "data-ja" in text.attrib or "data-en" in text.attrib


def typeset(text, language, size, weight, anchor):
    """Rewrites `text` in place as a group of plain lines, if it asks for anything beyond plain SVG."""
    if not any(name in text.attrib for name in DIRECTIVES):
        return
    words = _words(text, language)
    options = {name: text.attrib.pop(name) for name in DIRECTIVES if name in text.attrib}
    face = font(weight)
    lines = words.replace("\\n", "\n").split("\n")
    if "data-wrap" in options:
        lines = [part for line in lines for part in face.wrap(line, size, float(options["data-wrap"]))]

    spacing = float(text.get("letter-spacing", 0))
    widths = [face.width(line, size) + spacing * len(line) for line in lines]
    widest = max(widths)
    scale_x = min(1, float(options.get("data-fit", widest)) / widest) if widest else 1
    scale_y = min(1, scale_x / NARROWEST)

    # Lines are laid out around the middle of the letters, so that shrinking keeps them centred in their shape.
    leading = size * float(options.get("data-leading", 1.25))
    x, y = (float(text.attrib.pop(name, 0)) for name in "xy")
    centred = options.get("dominant-baseline") in ("central", "middle")
    first = -leading * (len(lines) - 1) / 2 if centred else 0
    middle = y if centred else y - MIDDLE * size

    text.tag, text.text = "g", None
    block = ET.SubElement(text, "g", transform=f"translate({x:g} {middle:g}) scale({scale_x:.4f} {scale_y:.4f})")
    for index, (line, width) in enumerate(zip(lines, widths)):
        place = {"y": f"{first + index * leading + MIDDLE * size:.3f}"}
        if scale_x != scale_y:  # rsvg misplaces anchored text under an uneven scale
            place |= {"text-anchor": "start", "x": f"{-width * ANCHORS[anchor]:.3f}"}
        ET.SubElement(block, "text", place).text = line


def _words(text, language):
    if len(text):
        raise AssetError("fitted or translated <text> cannot hold other elements")
    if not is_translated(text):
        return text.text or ""
    if "data-ja" not in text.attrib or "data-en" not in text.attrib:
        raise AssetError(f'the lettering "{text.get("data-ja") or text.get("data-en")}" lacks a language')
    return text.get(f"data-{language}")
