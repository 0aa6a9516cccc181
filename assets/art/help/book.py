"""The help book's page: a title, an illustration, three points to remember, and room below for the close button."""

from dataclasses import dataclass

from art.cast.pen import INK, box, clipped, flat, inked, line, oval
from art.kit import arrow, caption, icon, lettering, panel, ribbon
from studio import group, picture

VIEW = (272, 206)  # an illustration's size
_PAGE = (320, 480)
_FRAME = (10, 24, 300, 392)
_VIEW_CORNER = (24, 51)
_FIRST_POINT, _POINT_PITCH = 281, 42
_FOOT = 403


@dataclass(frozen=True)
class Page:
    title: tuple
    view: str
    points: list  # of (icon, Japanese, English)


def point(drawing, japanese, english, y):
    """`drawing` is a file name, or markup round its origin."""
    mark = group(drawing, x=42, y=y) if drawing.startswith("<") else icon(drawing, 42, y, 31)
    return (flat(oval(42, y, 17), "#E9D2A0") + mark
            + caption((japanese, english), 65, y, 12.5, fit=230, wrap=234, anchor="start", leading=1.3))


def _bookmark(name, number, count):
    """The chapter's name, and a row of beads that shows how far it has been read."""
    beads = (inked(oval(276 - 13 * (count - each), _FOOT, 4.2), "#FFE45C" if each == number else "#6B3E1C", 1.3)
             for each in range(1, count + 1))
    return lettering(name, 39, _FOOT, 11, anchor="start", fit=150) + "".join(beads)


def chapter(name, material, pages):
    """Declares the pages, given by their pictures' names, under ribbons of that material."""
    left, top, width, height = _FRAME
    window = box(0, 0, *VIEW, 8)
    for number, (key, page) in enumerate(pages.items(), 1):
        rows = [_FIRST_POINT + _POINT_PITCH * row for row in range(len(page.points))]
        picture(f"zrm_r_tutorial_{key}", *_PAGE,
                group(panel(width, height, top=22, bottom=25), x=left, y=top),
                group(clipped(window, page.view), line(window, INK, 2), x=_VIEW_CORNER[0], y=_VIEW_CORNER[1]),
                group(ribbon(256, 44, page.title, material), x=32, y=7),
                *(point(*each, y) for each, y in zip(page.points, rows)),
                *(line(f"M66 {y - _POINT_PITCH / 2:g}H292", "#B5733A", 0.8, 0.4) for y in rows[1:]),
                _bookmark(name, number, len(pages)))


for _side, _x in (("left", 1), ("right", 8)):
    picture(f"arrow_{_side}", 30, 56, group(arrow(21, 38, _side), x=_x, y=9))
