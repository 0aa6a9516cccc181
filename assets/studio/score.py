"""Reads musical notation: "C5:2 Eb5 r | G4+B4:4" is notes, rests and chords with their lengths in steps (default 1)."""

import re
from functools import cache

from .errors import AssetError
from .synth import mix

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch(name):
    """The MIDI number of a note such as "F#4"."""
    if not (match := re.fullmatch(r"([A-G])([#b]?)(\d)", name)):
        raise AssetError(f'"{name}" is not a note')
    return _SEMITONES[match[1]] + _ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def hertz(number):
    return 440 * 2 ** ((number - 69) / 12)


def read(notation, bar=None, pitch_of=pitch):
    """The notes as (start, length, MIDI number). With `bar`, each bar must be that many steps long."""
    notes, now = [], 0
    for measure in notation.split("|"):
        opening = now
        for word in measure.split():
            names, _, length = word.partition(":")
            length = float(length or 1)
            notes += [(now, length, pitch_of(name)) for name in names.split("+") if name != "r"]
            now += length
        if bar and now - opening != bar:
            raise AssetError(f'the bar "{measure.strip()}" is not {bar} steps long')
    return notes


def accompany(chords, figure, bar, lowest):
    """The notes of a one-bar figure over each chord ("G Am Bb"). The figure names the chord's tones 1, 3, 5 and 8,
    and each root lies in the octave from the note `lowest` up."""
    notes, floor = [], pitch(lowest)
    for index, chord in enumerate(chords.split()):
        root = floor + (pitch(chord.removesuffix("m") + "4") - floor) % 12
        tones = {"1": root, "3": root + (3 if chord.endswith("m") else 4), "5": root + 7, "8": root + 12}
        notes += [(start + index * bar, length, number) for start, length, number in read(figure, bar, tones.get)]
    return notes


def play(instrument, notes, step, transpose=0):
    """The signal of notes, or of their notation, at `step` seconds a step. An instrument maps (hertz, seconds) to a
    signal."""
    voice = cache(instrument)
    return mix(*((start * step, voice(hertz(number + transpose), length * step))
                 for start, length, number in (read(notes) if isinstance(notes, str) else notes)))


def drum(sound, pattern, step, times=1):
    """The signal of a pattern such as "X..x..x.": X is a hard beat, x a soft one."""
    beats = pattern.replace(" ", "") * times
    return mix(*((index * step, sound, 1 if beat == "X" else .5) for index, beat in enumerate(beats) if beat != "."))
