"""Particle systems, written as the property lists of docs/animation-format.md."""

import plistlib
from dataclasses import dataclass

from .cache import stored
from .catalog import RESOLUTIONS, Output, Product, current, declaring_file
from .errors import AssetError


@dataclass
class Particles:
    name: str
    settings: dict
    source: str

    def build(self, catalog):
        if self.settings["textureFileName"] not in catalog.assets:
            raise AssetError(f"there is no picture {self.settings['textureFileName']}")
        content = stored(plistlib.dumps(self.settings).decode())
        return Product([Output(folder, self.name, content) for folder in RESOLUTIONS], {})


def particles(name, texture, **settings):
    """Declares "name.plist". A setting given as a pair is a value and its variance."""
    entries = {"textureFileName": texture}
    for key, value in settings.items():
        entries |= dict(zip((key, f"{key}Variance"), value)) if isinstance(value, tuple) else {key: value}
    current().add(Particles(f"{name}.plist", entries, declaring_file()))
