"""The signs stamped onto a tool's cell in battle, one for each skill, and their digits."""

from art.cast.pen import GOLD, RED, STEEL, WHITE, at, inked, line, oval, tube
from art.kit.templates import INK, digit_atlas, icon, lettering, rect
from studio import element, picture

from .widgets import CELL

_STR = ("STR", "STR")
_FIRST_SPEAR_SKILL, _LAST_SPEAR_SKILL = 22, 35


def _stamp(skill, words, material, sign=""):
    """A dark seal with a word above its sign. The sign is drawn round the origin, within 14 points."""
    picture(f"zrm_r_tools_effect_icon_{skill:02}", CELL, CELL,
            rect(4, 4, 42, 42, 5, f"var(--{material}-dark)", opacity=.88),
            at(25, 30, sign), lettering(words, 25, 10, 9.5, fit=38, fill="lemon"))


def _holes(*steps, pitch=8):
    """The holes that a stab reaches, round the one that is tapped."""
    others = "".join(inked(oval(x * pitch, y * pitch, pitch * .42), WHITE, 1) for x, y in steps)
    return others + inked(oval(0, 0, pitch * .46), GOLD, 1)


def _mirrored(*steps):
    return [*steps, *((-x, -y) for x, y in steps)]


def _arrow(turn, colour=WHITE):
    return at(0, 0, inked("M0-13L10-2H4V12H-4V-2H-10z", colour, 1.5), turn=turn)


_RISING = at(12, 3, _arrow(0), scale=.6)
_LENS = tube("M4 4L11 11", GOLD, 3, 1.3) + inked(oval(-2, -2, 9), GOLD, 1.4) + inked(oval(-2, -2, 6), "#BFEFFF", 1)
_SHIELD = inked("M0-13Q6-9 12-10Q13 6 0 14Q-13 6-12-10Q-6-9 0-13z", STEEL, 1.6) + line("M0-8V8M-6-2H6", "#2D8FE0", 3)
_LOCK = (tube("M-6-2V-6a6 6 0 0 1 12 0V-2", STEEL, 2.4, 1.3) + inked("M-10-2H10V13H-10z", GOLD, 1.5)
         + line("M0 3V8", width=3))
_DIE = at(0, 0, inked("M-10-10H10V10H-10z", WHITE, 1.6), *(inked(oval(n, n, 1.8), RED, .6) for n in (-5, 0, 5)),
          turn=14)
_HEART = inked("M0 12C-20-2-8-18 0-6C8-18 20-2 0 12z", "#FF8FA8", 1.6)
_CHEST = (inked("M-12 11V-3q0-7 7-7H5q7 0 7 7V11z", "#C58443", 1.5) + line("M-12-1H12", width=1.4)
          + inked(oval(0, 1, 3), GOLD, 1))
_BLADE = inked("M-3-4H3V9L0 14L-3 9z", STEEL, 1.3) + tube("M0-12V-6", RED, 2.6, 1.2) + tube("M-6-5H6", GOLD, 2, 1.2)
_MULTI = ("同時刺し", "Multi")

_stamp(1, _STR, "green")
_stamp(2, _STR, "red")
_stamp(3, ("サーチ", "Search"), "teal", _LENS)
_stamp(4, ("道具UP", "Tools"), "teal", at(-4, 0, _CHEST, scale=.9) + _RISING)
_stamp(5, ("KP UP", "KP Up"), "teal", icon("coin.svg", -4, 0, 26) + _RISING)
_stamp(6, ("剣ぬき", "Pull"), "teal", at(-4, 0, _BLADE) + _RISING)
_stamp(7, _MULTI, "blue", _holes(*_mirrored((1, 0)), pitch=11))
_stamp(8, _MULTI, "blue", _holes(*_mirrored((1, 0), (0, 1)), pitch=9))
_stamp(9, _MULTI, "blue", _holes(*_mirrored((0, 1), (0, 2)), pitch=5.6))
_stamp(10, _MULTI, "blue", _holes(*_mirrored((1, 0), (2, 0))))
_stamp(11, _MULTI, "blue", _holes(*_mirrored((1, 1), (1, -1))))
_stamp(12, _MULTI, "blue", _holes(*_mirrored((0, 1), (0, 2), (0, 3)), pitch=4.2))
_stamp(13, _MULTI, "blue", _holes((-1.8, -.7), (1.1, -1.1), (1.8, .7), (-.9, 1.2)))
_stamp(14, ("のこり", "Left"), "purple")
_stamp(15, ("連続", "Again"), "purple", lettering("%", 11, -1, 15))
_stamp(16, ("ガード", "Guard"), "navy", _SHIELD)
_stamp(17, ("ふういん", "Seal"), "purple", _LOCK)
_stamp(18, ("パス", "Pass"), "green", _arrow(90))
_stamp(19, ("いどう", "Move"), "orange", at(-7, 0, _arrow(0), scale=.85) + at(7, 0, _arrow(180, GOLD), scale=.85))
_stamp(21, ("勝負", "Gamble"), "red", _DIE)
for _skill in range(_FIRST_SPEAR_SKILL, _LAST_SPEAR_SKILL + 1):
    _stamp(_skill, ("たて刺し", "Pierce"), "blue",
           at(-10, 0, _arrow(180), scale=.85) + lettering(str(_skill - _FIRST_SPEAR_SKILL + 2), 9, 0, 17, fit=19))
_stamp(36, ("ネコよけ", "No Cats"), "purple", _LOCK)
_stamp(37, ("パンの剣", "Bread"), "orange", at(-7, 0, _BLADE) + at(8, 2, _HEART, scale=.7))
_stamp(38, ("よこ一列", "Sweep"), "blue", at(-7, 0, _arrow(-90), scale=.9) + at(7, 0, _arrow(90), scale=.9))
_stamp(39, ("回復", "Regain"), "green", _HEART)

picture("zrm_r_tools_effect_icon_batsu", 44, 44,
        *(element("path", d="M7 7L37 37M37 7L7 37", stroke=colour, stroke_width=width)
          for colour, width in ((INK, 11.5), ("#fff", 9), ("url(#red)", 6))))

digit_atlas("zrm_r_tools_effect_01_num", 8, 19)
digit_atlas("zrm_r_tools_effect_02_num", 9, 19)
digit_atlas("zrm_r_tools_effect_14_num", 15, 35, "lemon")
digit_atlas("zrm_r_tools_effect_15_num", 10, 22)
