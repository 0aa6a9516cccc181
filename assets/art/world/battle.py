"""The pictures of the barrel view: barrels, swords, whoever sits in the barrel, and the scenery around it."""

from art.cast import barrel, bosses, zoruma
from art.cast.pen import GOLD, RED, at, flat, line, oval, pair, solid
from art.kit import lettering, plate
from studio import picture, require, world
from . import backdrops
from .places import areas, name, stages

# Whoever sits in the barrel stands on the foot of its top slice. The game centres the prize 45 below his middle.
PIRATE = (220, 272)
NECK = (110, 143)
BOSS = (310, 262)
KRAKEN_BOSS = 1
FESTIVAL_COAT = "#3F6AD0"

SCENERY = {
    1: (backdrops.harbour, backdrops.harbour_front),
    2: (backdrops.jungle, backdrops.jungle_front),
    3: (backdrops.frozen_bay, backdrops.frozen_front),
    4: (backdrops.volcano, backdrops.volcano_front),
    60: (backdrops.arena, backdrops.arena_front),
    70: (backdrops.festival, None),
}


def declare_barrel(pattern, finish, crest=True):
    picture(pattern.format("top"), *barrel.SLICE, barrel.top(finish, crest))
    picture(pattern.format("body"), *barrel.SLICE, barrel.body(finish))
    picture(pattern.format("bottom"), *barrel.BOTTOM, barrel.bottom(finish))


def declare_boss(file, drawing):
    picture(file, *BOSS, at(BOSS[0] / 2, BOSS[1] - barrel.RIM_HEIGHT, drawing))


def festival_headband():
    twist = line("".join(f"M{x} -26l9-22" for x in range(-48, 48, 14)), RED, 5)
    band = solid("M-49-22Q0-46 49-22L46-35Q0-59-46-35z", "#FFFFFF", 2, twist)
    ears = pair(solid("M-26-48C-50-90-30-104-20-98C-8-90-6-70-10-50z", "#FFFFFF", 3,
                      flat(oval(-23, -76, 5, 15), "#FFB0C4")))
    return ears + band + solid(oval(0, -42, 9), GOLD, 2, width=2)


def declare_event_treasure(treasure):
    """A festival barrel for one treasure. Its name plate is opened by file name, so it carries both languages."""
    number, rare = treasure["id"], treasure["rare"]
    declare_barrel(f"zrm_r_event_taru_{{}}_{number}", barrel.RARE_EVENT if rare else barrel.EVENT, crest=rare)
    picture(f"zrm_r_taru_zoruma_event_{number:04}", *PIRATE,
            at(*NECK, zoruma.holding("laughing" if rare else "idle", festival_headband(), FESTIVAL_COAT),
               at(0, 38, zoruma.chest(RED)), zoruma.hands(FESTIVAL_COAT)))
    if not rare:
        # The game centres this picture 100 above the slice's foot; the plate hangs low in it, on the barrel's shoulder.
        japanese, english = name(treasure)
        picture(f"zrm_r_event_taru_name_{number}", 140, 196,
                at(0, 158, plate(140, 37, "navy"), lettering(japanese, 70, 12.5, 13, fit=122, fill="gold"),
                   lettering(english, 70, 26.5, 10.5, fit=122)))


declare_barrel("zrm_r_normal_taru_{}", barrel.NORMAL)
declare_barrel("zrm_r_rare_taru_{}", barrel.RARE)
for turn, colour in enumerate(barrel.SWORD_COLOURS, 1):
    picture(f"zrm_r_taru_sword_{turn}", *barrel.SWORD, barrel.stuck_sword(colour))

picture("zrm_r_taru_zoruma", *PIRATE, at(*NECK, zoruma.holding()))
picture("zrm_r_taru_zoruma_hand", *PIRATE, at(*NECK, zoruma.hands()))
picture("zrm_r_battle_treasure", 80, 60, at(40, 30, zoruma.chest()))
picture("zrm_r_battle_online_trophy", 80, 60, at(40, 30, zoruma.trophy()))
declare_boss("zrm_r_taru_zoruma_boss_stage_1_majo", bosses.witch())
for stage in stages("boss"):
    if stage["boss"] == KRAKEN_BOSS:
        declare_boss(f"zrm_r_taru_zoruma_boss_stage_{stage['id']}", bosses.kraken())

event_categories = {stage["category"] for stage in stages("event")}
for category in world("treasures"):
    if category["id"] in event_categories:
        for prize in category["treasures"]:
            declare_event_treasure(prize)

picture("zrm_r_normal_back", *backdrops.BACKDROP, backdrops.beach())
picture("zrm_r_normal_front", *backdrops.FRONT, backdrops.beach_front())
picture("zrm_r_boss_back", *backdrops.BACKDROP, backdrops.storm())
picture("zrm_r_boss_front", *backdrops.BOSS_FRONT, backdrops.storm_front())
picture("zrm_r_boss_back_majo", *backdrops.BACKDROP, backdrops.marsh())
picture("zrm_r_boss_front_majo", *backdrops.BOSS_FRONT, backdrops.marsh_front())
for area, (back, front) in SCENERY.items():
    picture(f"zrm_r_normal_back_{area:04}", *backdrops.BACKDROP, back())
    if front:  # an event's barrel always stands behind the plain foreground
        picture(f"zrm_r_normal_front_{area:04}", *backdrops.FRONT, front())

require("area", areas("normal", "online", "event"), "zrm_r_normal_back_{:04}.png")
require("area", areas("normal", "online"), "zrm_r_normal_front_{:04}.png")
