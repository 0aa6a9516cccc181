"""A small synthesiser. A signal is a sequence of samples, combined whole and packed when long to keep Python quick."""

import math
import random
from array import array
from itertools import accumulate, repeat
from operator import add, mul

RATE = 32000
_TABLE = 2048


def samples(seconds):
    return round(seconds * RATE)


def silence(count):
    return array("f", [0]) * count


def wavetable(*harmonics):
    """One period with the given strengths of the first, second, third ... harmonic."""
    return [sum(level * math.sin(2 * math.pi * number * index / _TABLE) for number, level in enumerate(harmonics, 1))
            for index in range(_TABLE)]


SINE = wavetable(1)


def curve(*points):
    """Straight lines through (time, value) points, the first at time 0."""
    values = []
    for (_, first), (end, last) in zip(points, points[1:]):
        count = samples(end) - len(values)
        values += [first + (last - first) * index / count for index in range(count)]
    return values


def glide(first, last, seconds):
    """From one value to another by equal ratios, as pitch and loudness are heard."""
    count = samples(seconds)
    return list(accumulate(repeat((last / first) ** (1 / count), count - 1), mul, initial=first))


def oscillator(frequencies, table=SINE):
    step = _TABLE / RATE
    return [table[int(phase * step) % _TABLE] for phase in accumulate(frequencies)]


def tone(frequency, seconds, table=SINE, vibrato=0):
    if not vibrato:
        return oscillator(repeat(frequency, samples(seconds)), table)
    depth = curve((0, 0), (seconds, vibrato * frequency * min(1, seconds * 2)))
    return oscillator((frequency + swing for swing in shaped(tone(5.5, seconds), depth)), table)


def noise(seconds, seed=0):
    draw = random.Random(seed).random
    return [2 * draw() - 1 for _ in range(samples(seconds))]


def shaped(signal, envelope):
    return list(map(mul, signal, envelope))


def gain(signal, level):
    return array("f", map(mul, signal, repeat(level)))


def faded(signal, attack=.002, release=.02):
    """With soft edges, so that it neither starts nor ends with a click."""
    result = array("f", signal)
    for index in range(rise := min(samples(attack), len(result))):
        result[index] *= index / rise
    for index in range(fall := min(samples(release), len(result))):
        result[-1 - index] *= index / fall
    return result


def struck(signal, attack=.002):
    """Dying away by 50 dB over its length."""
    return faded(shaped(signal, glide(1, .003, len(signal) / RATE)), attack, .005)


def band(signal, centres, sharpness=1):
    """A band-pass filter round a frequency, or round a list of them that it follows."""
    low = middle = 0
    damping, result = 1 / sharpness, []
    for sample, centre in zip(signal, centres if isinstance(centres, list) else repeat(centres)):
        g = math.tan(math.pi * centre / RATE)
        out = (middle + g * (sample - low)) / (1 + g * (g + damping))
        low, middle = low + 2 * g * out, 2 * out - middle
        result.append(out * damping)
    return result


def low_pass(signal, cutoff):
    follow = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    held = 0
    return array("f", (held := held + follow * (sample - held) for sample in signal))


def mix(*parts):
    """The sum of parts, each a signal or (start in seconds, signal) or (start, signal, level)."""
    total = silence(0)
    for part in parts:
        start, signal, *level = part if isinstance(part, tuple) else (0, part)
        first = samples(start)
        last = first + len(signal)
        total += silence(last - len(total))
        scaled = map(mul, signal, repeat(*level)) if level else signal
        total[first:last] = array("f", map(add, total[first:last], scaled))
    return total


def reverberation(signal, seconds=.9):
    """Only the sound of a room that rings for so long: dull echoes of echoes, at delays that favour no note."""
    room = silence(samples(.02)) + low_pass(signal, 3500) + silence(samples(seconds))
    for delay, share in ((.0467, 1), (.0248, .5), (.0098, .15)):
        room = _echo(room, delay, .001 ** (delay / (seconds * share)))
    return gain(room, .4)


def _echo(signal, delay, feedback):
    result, step = array("f", signal), samples(delay)
    for start in range(step, len(result), step):
        earlier = map(mul, result[start - step:start], repeat(feedback))
        result[start:start + step] = array("f", map(add, result[start:start + step], earlier))
    return result
