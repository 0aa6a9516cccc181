"""What the title scene puts on the common panel: the progress window's scenery and the nickname dialog."""

from art.cast import crew, zoruma
from art.cast.pen import INK, at, box, clipped, line, oval, scatter, solid, sparkle, wash
from art.kit import caption, inset, lettering
from art.world import nature, props
from studio import group, picture


def seascape(width, height, *scenery):
    """A framed view of the sea, whose horizon lies at two thirds of its height."""
    frame, horizon = box(1.5, 1.5, width - 3, height - 3, 9), height * 2 / 3
    view = (wash(box(0, 0, width, horizon), "#4DB5F0", "#D8F4FA")
            + scatter(nature.cloud(), (30, horizon * 0.5, 0.4), (width - 34, horizon * 0.36, -0.34))
            + wash(box(0, horizon, width, height), "#1E96CC", "#5FE0D8")
            + scatter(nature.ripple(), (24, horizon + 10, 0.7), (width - 50, horizon + 16, 0.7)))
    return clipped(frame, view, *scenery) + line(frame, INK, 2.2)


def progress_window():
    """The title is written at y 125, the count at 160 and the note at 198."""
    quay = solid("M150 104Q160 78 250 74V110z", "#F2D596", 3) + at(222, 90, nature.palm(), scale=0.6)
    voyage = seascape(244, 102, at(92, 88, props.ship(), scale=0.7), quay, at(188, 96, props.hoard(), scale=0.5))
    cargo = ((74, props.keg()), (102, props.crate()), (130, props.keg()), (158, props.crate()), (186, props.keg()))
    return (group(voyage, x=8, y=4) + group(inset(190, 26, 13, "#FFFDF4"), x=35, y=147)
            + "".join(at(x, 250, piece, scale=0.8) for x, piece in cargo))


def greeting():
    return seascape(244, 70, at(122, 58, zoruma.figure("laughing", (125, 20)), scale=0.36),
                    at(44, 62, props.ship(), scale=0.4), sparkle(178, 26, 6), sparkle(192, 42, 4))


def name_caption():
    """The panel's middle is at x 100. It stays clear over the edit box (y 145 to 167) and the button (211 to 241)."""
    faces = "".join(at(x, 283, solid(oval(0, 84, 44, 46), colour, 5), face(), scale=0.33, turn=turn)
                    for (x, turn), face, colour in zip(((22, -8), (74, -3), (126, 3), (178, 8)), crew.OPPONENTS,
                                                       ("#3DBE5A", "#3585E0", "#5A9BD0", "#6A3FA8")))
    return (lettering(("おまえの名前は？", "What's your name, matey?"), 100, 127, 16, fit=196, fill="gold")
            + caption(("枠をタップして入力（10文字まで）\nあとから変更できます",
                       "Tap the box and type up to 10 letters.\nYou can change it later."), 100, 188, 10, fit=198)
            + clipped(box(0, 0, 240, 301.2), faces))


picture("zrm_r_ready_story_win", 260, 260, progress_window())
picture("zrm_r_name_startinfo", 244, 70, greeting())
picture("zrm_r_name_start_text", 240, 302, name_caption())
