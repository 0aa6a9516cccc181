"""The server's world, sorted the way its pictures need it."""

from studio import world

AREAS = {area["id"]: area for area in world("areas")}
STAGES = world("stages")
SHOP = 99


def areas(*families):
    """The ids of those families' areas that have stages."""
    return [number for number, area in AREAS.items() if area["family"] in families and number != SHOP]


def stages(*families):
    return [stage for stage in STAGES if AREAS[stage["area"]]["family"] in families]


def name(record):
    return record["name"]["ja"], record["name"]["en"]
