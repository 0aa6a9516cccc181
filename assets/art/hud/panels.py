"""The players' pennants at the top of a battle, and the board with one player's details."""

from art.cast import bosses, crew
from art.cast.barrel import SWORD_COLOURS
from art.cast.pen import GOLD, INK, WHITE, at, box, clipped, flat, inked, line, mix, oval, solid, tube, wash
from art.kit import inset, lettering, panel, plate, rect
from art.world.battle import KRAKEN_BOSS
from art.world.places import stages
from studio import group, picture

PANEL = (79, 54)
DROP = 8  # the pennant of the player whose turn it is hangs this much lower
PORTHOLE = (58, 23)
HAIR = ("#7A4420", "#F2C14E", "#3A3548", "#D9622B")
ORDINALS = ("st", "nd", "rd", "th")


def pennant(colour, active):
    hem = 38 + (DROP if active else 0)
    cloth = f"M3.5 4H75.5V{hem}L39.5 {hem + 6.5}L3.5 {hem}z"
    trim = line(f"M6.5 4V{hem - 2.6}L39.5 {hem + 3.4}L72.5 {hem - 2.6}V4", GOLD if active else mix(colour, WHITE, .3),
                1.3)
    folds = flat("M3 4H76V10Q40 7 3 10z", INK, .25) + flat("M18 4l-9 44h7L29 4zM33 4l-9 46h3L36 4z", "#FFF", .1)
    dye = colour if active else mix(colour, "#2A2438", .42)
    rod = tube("M3 3.6H76", "#B5733A", 3.2, 1.3) + line("M5 2.8H74", "#E8B577", .9)
    knobs = "".join(inked(oval(x, 3.6, 2.6), GOLD, 1.1) for x in (3.3, 75.7))
    return solid(cloth, dye, 2, folds + trim, 1.7) + rod + knobs


def porthole(face, ground):
    """A round frame of radius 16 about the origin, with a face in it."""
    glass = oval(0, 0, 14)
    return (clipped(glass, wash(glass, mix(ground, WHITE, .85), mix(ground, WHITE, .4)), face)
            + line(glass, INK, 4) + line(glass, GOLD, 1.7))


def sailor(index):
    return crew.sailor(SWORD_COLOURS[index], HAIR[index])


def declare_player(index, colour):
    number = index + 1
    faces = {"enemy": crew.OPPONENTS[index](), "rival": sailor(index)}
    for state, active in (("on", True), ("off", False)):
        drop = DROP if active else 0
        name_band = flat(box(7.5, 24.2 + drop, 64, 10, 4), INK, .5)
        picture(f"zrm_r_battle_player_back_{number}_{state}", *PANEL, pennant(colour, active), name_band)
        for kind, face in faces.items():
            picture(f"zrm_r_battle_{kind}_back_{number}_{state}", *PANEL, pennant(colour, active),
                    at(PORTHOLE[0], PORTHOLE[1] + drop, porthole(at(0, 1.5, face, scale=.275), colour)))
    picture(f"zrm_r_battle_turn_{number}", 28, 18, lettering(str(number), 7.5, 8.4, 15, fill="gold"),
            lettering(ORDINALS[index], 19.5, 10.6, 9.5, fit=12.5, fill="gold"))


for place, dye in enumerate(SWORD_COLOURS):
    declare_player(place, dye)
picture("zrm_r_battle_player_back_1", *PANEL, pennant(SWORD_COLOURS[0], True))

# These cover the face on the boss's pennant.
for stage in stages("boss"):
    portrait = (at(0, 19.5, bosses.kraken(), scale=.25) if stage["boss"] == KRAKEN_BOSS
                else at(0, 26, bosses.witch(), scale=.3))
    picture(f"zrm_r_battle_boss_face_{stage['id']}", *PANEL,
            at(PORTHOLE[0], PORTHOLE[1] + DROP, porthole(portrait, "#5D2F9E")))

# Dots of patience, under a pennant that waits.
picture("zrm_r_battle_turn_off", *PANEL, inked(box(29.5, 38.5, 20, 8.5, 4.2), WHITE, 1.2),
        flat("".join(oval(x, 42.8, 1.4) for x in (34.5, 39.5, 44.5)), INK))

picture("zrm_r_battle_player_turn_back2", 75, 14, plate(75, 14))
picture("zrm_r_battle_player_turn_bar", 55, 3, rect(0, 0, 55, 3, 1.5, "url(#gold)"))

picture("zrm_r_battle_player_detail_back", 320, 62, panel(320, 62, "navy", top=5, bottom=5, side=5))
picture("zrm_r_battle_player_detail_str_back", 168, 12, inset(168, 12, 3, "#101B2E"))
picture("zrm_r_battle_player_detail_str", 168, 12, group(rect(0, 0, 166, 10, 2.4, "url(#green)"),
                                                         rect(2, 1, 162, 4, 2, "url(#gloss)"), x=1, y=1))
