"""Masters signals to a common loudness and encodes them as Ogg Vorbis."""

import math
import sys
from array import array
from dataclasses import dataclass
from operator import add, sub
from pathlib import Path
from typing import Callable

from .cache import cached, pipe
from .catalog import Output, Product, current, declaring_file
from .synth import RATE, faded, gain, mix, reverberation, samples, silence

EFFECT_LOUDNESS = -16  # dB below full scale, over the loudest moment
MUSIC_LOUDNESS = -23  # over the loudest passage: well under the effects
MOMENT, PASSAGE = .1, 2  # seconds
KNEE, CEILING = .5, .75  # the ceiling leaves room for the encoder's overshoot and for music under an effect
SILENCE = .001


def loudness(signal, seconds):
    """In dB, of the loudest stretch of that length."""
    window = samples(seconds)
    loudest = max(math.hypot(*signal[start:start + window]) for start in range(0, len(signal), window // 2))
    return 10 * math.log10(loudest ** 2 / window)


def _limited(signal, decibels):
    """Amplified, with what passes the knee bent softly under the ceiling."""
    room, signal = CEILING - KNEE, gain(signal, 10 ** (decibels / 20))
    if max(signal) < KNEE and min(signal) > -KNEE:
        return signal
    return array("f", (math.copysign(KNEE + room * math.tanh((abs(sample) - KNEE) / room), sample)
                       if abs(sample) > KNEE else sample for sample in signal))


def _looped(signal, seconds):
    """Cut to length, with what rings on past the end laid over the start."""
    length = samples(seconds)
    body = signal[:length] + silence(length - len(signal))
    tail = signal[length:]
    body[:len(tail)] = mix(body[:len(tail)], tail)
    return body


def _encode(channels):
    frames = array("h", [0]) * sum(map(len, channels))
    for index, channel in enumerate(channels):
        frames[index::len(channels)] = array("h", map(int, gain(channel, 32767)))
    return pipe(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}",
                 f"--raw-endianness={int(sys.byteorder == 'big')}", "--quality=3", "--serial=1", "-"], frames.tobytes())


@dataclass
class Sound:
    name: str
    channels: Callable
    source: str

    def build(self, catalog):
        # A sound is made by code: that of its own folder, and the synthesiser.
        code = sorted(Path(self.source).parent.glob("*.py"))
        code += map(Path(__file__).with_name, ("sounds.py", "synth.py", "score.py"))
        content = cached((self.name, [path.read_bytes() for path in code]), lambda: _encode(self.channels()))
        return Product([Output("Sound.android", self.name, content)], {})


def _declare(compose, channels):
    current().add(Sound(f"zrm_s_{compose.__name__}.ogg", channels, declaring_file()))
    return compose


def effect(level=0, room=.15):
    """Declares the signal that a function returns as "zrm_s_<its name>.ogg", `level` dB off the common loudness and
    with that much reverberation."""
    def master(dry):
        signal = mix(dry, (0, reverberation(dry), room))
        signal = _limited(signal, EFFECT_LOUDNESS + level - loudness(signal, MOMENT))
        end = next(index for index in reversed(range(len(signal))) if abs(signal[index]) > SILENCE)
        return [faded(signal[:end], .001, .01)]

    return lambda compose: _declare(compose, lambda: master(compose()))


def music(compose):
    """Declares a loop. The function returns its seconds and its tracks as (signal, level in dB, pan from -1 to 1)."""
    def master():
        seconds, tracks = compose()
        # Each track is first brought to one loudness, so that the levels in a score say what is heard.
        tracks = [(signal, 10 ** ((level - loudness(signal, PASSAGE)) / 20), pan) for signal, level, pan in tracks]
        middle = mix(*((0, signal, level) for signal, level, _ in tracks))
        # The room goes to the difference between the two sides, which makes the sound wide.
        side = mix(*((0, signal, level * pan) for signal, level, pan in tracks if pan),
                   (0, reverberation(middle, 1.2), .2))
        middle, side = _looped(middle, seconds), _looped(side, seconds)
        correction = MUSIC_LOUDNESS - loudness(middle, PASSAGE)
        return [_limited(array("f", map(combine, middle, side)), correction) for combine in (sub, add)]

    return _declare(compose, master)
