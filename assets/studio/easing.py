"""The easings of docs/animation-format.md, for checking names and for drawing film strips."""

import math


def _bounce_out(t):
    for end, middle, floor in ((1, 0, 0), (2, 1.5, .75), (2.5, 2.25, .9375), (math.inf, 2.625, .984375)):
        if t * 2.75 < end:
            return (t * 2.75 - middle) ** 2 + floor


def _family(names, ease_in):
    def ease_out(t):
        return 1 - ease_in(1 - t)

    def ease_both(t):
        return ease_in(2 * t) / 2 if t < .5 else .5 + ease_out(2 * t - 1) / 2

    return dict(zip(names.split(), (ease_in, ease_out, ease_both)))


EASINGS = {
    "linear": lambda t: t,
    "step": math.floor,
    **_family("in out inOut", lambda t: t * t),
    **_family("cubicIn cubicOut cubicInOut", lambda t: t ** 3),
    **_family("sineIn sineOut sineInOut", lambda t: 1 - math.cos(t * math.pi / 2)),
    **_family("backIn backOut backInOut", lambda t: t * t * (2.70158 * t - 1.70158)),
    "bounceOut": _bounce_out,
    "elasticOut": lambda t: 1 - 2 ** (-10 * t) * math.cos(t * 2 * math.pi / .3),
}
