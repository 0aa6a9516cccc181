"""The three pieces of music. A step is an eighth note."""

from dataclasses import dataclass

from studio.score import accompany, drum, play, read
from studio.sounds import music
from studio.synth import mix

from .instruments import (accordion, bass, bell, brass, cymbal, flute, guitar, kick, marimba, shaker, snare, steel_drum,
                          strings, tambourine, thump, woodblock)

PHRASE_BARS = 8


@dataclass(frozen=True)
class Phrase:
    chords: str
    tune: str


class Piece:
    """Phrases of eight bars in a row, from which each player's track is made."""

    def __init__(self, step, bar, *phrases):
        self._step, self._bar, self._phrases = step, bar, phrases
        self._phrase_seconds = step * bar * PHRASE_BARS
        self.seconds = self._phrase_seconds * len(phrases)

    def tune(self, instrument, *numbers, transpose=0):
        """The tune of the phrases with those numbers."""
        return mix(*((number * self._phrase_seconds,
                      play(instrument, read(self._phrases[number].tune, self._bar), self._step, transpose))
                     for number in numbers))

    def backing(self, instrument, figure, lowest):
        chords = " ".join(phrase.chords for phrase in self._phrases)
        return play(instrument, accompany(chords, figure, self._bar, lowest), self._step)

    def beat(self, sound, pattern, fill=None):
        """A one-bar pattern, with `fill` in each phrase's last bar."""
        phrase = pattern * (PHRASE_BARS - 1) + (fill or pattern)
        return drum(sound, phrase, self._step * self._bar / len(pattern), len(self._phrases))

    def accent(self, sound):
        """Once at the start of each phrase."""
        return drum(sound, "X", self._phrase_seconds, len(self._phrases))


@music
def menu_bgm():
    """A lazy calypso in G."""
    beach = Phrase("G C D G G C D G", """
        G4 B4 D5:2 B4 D5:3 | E5:2 G5 E5:2 C5:3    | D5 F#5 A5:2 F#5 D5:2 E5  | D5:2 B4 G4:3 r:2 |
        G4 B4 D5:2 B4 G5:3 | E5:2 G5 A5:2 G5 E5:2 | D5:2 F#5 A5:2 F#5 E5 F#5 | G5:5 r:3""")
    horizon = Phrase("C G Am Em C G A D", """
        E5:3 G5 C6:3 B5    | B5:3 G5 D5:4 | C5:2 E5 A5:3 G5 E5     | G5:3 F#5 E5:4 |
        E5:3 G5 C6:2 B5 A5 | B5:3 D6 G5:4 | A5:2 G5 E5:2 C#5 E5 G5 | F#5:3 E5 D5:2 r:2""")
    lagoon = Phrase("Em Bm C G Am G C D", """
        B4 E5 G5 E5:2 B4:3 | B4 D5 F#5 D5:2 B4:3 | C5 E5 G5 A5:2 G5 E5:2 | D5:6 r:2 |
        A4 C5 E5 A5:2 E5:3 | G5:2 D5 B4:2 D5:3   | E5:2 G5 E5:2 C5 B4 C5 | A4:4 r D5 C5 A4""")
    piece = Piece(30 / 112, 8, beach, horizon, beach, lagoon)
    return piece.seconds, [
        (piece.tune(steel_drum, 0, 2), 0, 0),
        (piece.tune(flute, 1), -1, 0),
        (piece.tune(accordion, 2, transpose=-12), -9, .4),
        (piece.tune(marimba, 3), 0, 0),
        (piece.backing(guitar, "r 1+3+5 r 1+3+5 r 3+5+8 1+3+5 r", "G3"), -7, .45),
        (piece.backing(strings, "1+5:8", "E3"), -17, -.5),
        (piece.backing(bass, "1:3 3:3 5:2", "E2"), -2, 0),
        (piece.beat(kick(), "X...X..."), -9, 0),
        (piece.beat(shaker(), "xxXxxxXx"), -21, -.5),
        (piece.beat(woodblock(980), "X..x..X."), -19, .6),
        (piece.beat(thump(330, 230, .18), "...x..xX", fill="..xXxxXX"), -16, -.4),
    ]


@music
def battle_bgm():
    """A jig in D minor."""
    opening = "D5:2 A4 D5 E5 F5 | A5:2 F5 D5:3 | E5:2 C5 G4 C5 E5 | G5:2 E5 C5:3 |"
    call = Phrase("Dm Dm C C Bb F Gm A",
                  opening + "D5:2 F5 Bb5:2 A5 | A5 G5 F5 C5:2 F5 | G5 F5 E5 D5 E5 F5 | E5:3 A4:2 r")
    answer = Phrase("Dm Dm C C Bb A Dm Dm",
                    opening + "F5:2 D5 Bb4 D5 F5 | E5:2 C#5 A4 C#5 E5 | D5:3 A5:2 F5 | D5:4 r:2")
    chorus = Phrase("F F C C Gm Dm Bb A", """
        A5:3 C6:2 A5      | F5 G5 A5 C5:3   | G5:3 C6:2 G5       | E5 F5 G5 C5:3 |
        Bb5:2 A5 G5:2 Bb5 | A5:2 F5 D5:2 F5 | F5 G5 A5 Bb5 A5 G5 | A5:4 r:2""")
    piece = Piece(20 / 124, 6, call, answer, chorus, answer, chorus, answer)
    return piece.seconds, [
        (piece.tune(accordion, 0, 1, 5), 0, 0),
        (piece.tune(flute, 2, 3), 0, 0),
        (piece.tune(brass, 4, transpose=-12), 0, 0),
        (piece.tune(marimba, 1, 3, 4, 5), -7, .4),
        (piece.backing(guitar, "r 1+3+5 1+3+5 r 1+3+5 3+5+8", "F3"), -7, .5),
        (piece.backing(strings, "1+3+5:6", "F3"), -14, -.5),
        (piece.backing(bass, "1:2 r 5:2 1", "E2"), -2, 0),
        (piece.beat(kick(), "X..X.."), -6, 0),
        (piece.beat(snare(), "..xX.x", fill="XxxXXX"), -13, 0),
        (piece.beat(tambourine(), "XxxXxx"), -20, .55),
        (piece.accent(cymbal()), -20, -.4),
    ]


@music
def battle_bgm_boss():
    """A stormy march in E minor."""
    threat = Phrase("Em Em F Em Em C F B", """
        E4:3 G4 B4:3 A#4  | B4:2 G4:2 E4:3 r  | F4:3 A4 C5:3 B4     | B4:2 G4 F4 E4:3 r |
        E4:3 G4 B4:2 E5:2 | E5:3 D5 C5:2 G4:2 | A4:2 C5:2 F5:2 E5:2 | D#5:4 B4:3 r""")
    storm = Phrase("Am Em Am B C Am F B", """
        A5:3 E5 C5:2 E5:2     | G5:3 E5 B4:4          | A5:3 B5 C6:2 A5:2     | B5:3 F#5 D#5:4 |
        E5 G5 C6:2 B5 G5 E5:2 | E5 A5 C6:2 B5 A5 E5:2 | F5 A5 C6:2 A5 C6 F6:2 | D#6:4 B5:2 F#5:2""")
    piece = Piece(30 / 152, 8, threat, storm, threat, storm)
    return piece.seconds, [
        (piece.tune(brass, 0, 2), 0, 0),
        (piece.tune(brass, 3, transpose=-12), -2, -.2),
        (piece.tune(strings, 1, 3), -1, .2),
        (piece.tune(bell, 2, transpose=12), -10, .45),
        (piece.backing(strings, "1+5 1 3 1+5 1 3 8 5", "E3"), -7, -.5),
        (piece.backing(accordion, "1+3+5:3 1+3+5:3 r:2", "A3"), -13, .5),
        (piece.backing(bass, "1 1 8 1 1 8 1 5", "C2"), -1, 0),
        (piece.beat(kick(), "X..X..X."), -5, 0),
        (piece.beat(thump(190, 105, .35), "X..x..Xx", fill="XxXxXXXX"), -11, .3),
        (piece.beat(snare(), "....X......xX.xx", fill="X.xxX.xxXxxxXXXX"), -12, -.25),
        (piece.accent(cymbal(2)), -17, .4),
    ]
