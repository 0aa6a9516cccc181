"""Finds every source under art/ and collects what it declares, so that no list of assets is kept by hand."""

import importlib
import json
import re
import sys
import tomllib
from dataclasses import dataclass
from pathlib import Path

from .errors import AssetError
from .svg import Library

ART = Path(__file__).resolve().parents[1] / "art"
WORLD = ART.parents[1] / "server" / "world"
LANGUAGES = ("ja", "en")
RESOLUTIONS = {"hd": 2, "half": 1}


@dataclass(frozen=True)
class Output:
    """One file of the package."""

    folder: str
    name: str
    content: Path  # in the cache
    english: bool = False  # listed in res_en.json rather than res.json


@dataclass
class Product:
    """What one asset adds to the package: files, and the localized keys (key -> language -> text) that name them."""

    outputs: list
    keys: dict


class Catalog:
    def __init__(self, art):
        self.library = Library(art)
        self.assets = {}  # file name -> anything with `name`, `source` and `build(catalog)`
        self.texts = {}  # key -> language -> text
        self.required = []  # (what needs it, file name or key)

    def add(self, asset):
        if earlier := self.assets.get(asset.name):
            raise AssetError(f"{asset.name} is made by both {earlier.source} and {asset.source}")
        self.assets[asset.name] = asset

    def add_text(self, key, translations, source):
        if key in self.texts:
            raise AssetError(f'{source}: the key "{key}" is already defined')
        for language in LANGUAGES:
            if not isinstance(translations, dict) or not translations.get(language):
                raise AssetError(f'{source}: the key "{key}" has no text in "{language}"')
        if len({tuple(re.findall(r"%[\d.l]*[dsfu]", translations[language])) for language in LANGUAGES}) > 1:
            raise AssetError(f'{source}: the languages of "{key}" differ in their % fields')
        self.texts[key] = translations

    def check_requirements(self):
        missing = [f"{owner} has no {name}" for owner, name in self.required
                   if name not in self.assets and name not in self.texts]
        if missing:
            raise AssetError("\n".join(missing))


_loading = None


def load(art):
    """Reads all sources. A process does this once, since importing a module is what runs its declarations."""
    from .pictures import Picture

    global _loading
    _loading = catalog = Catalog(art)
    for path in sorted(art.rglob("zrm_*.svg")):
        catalog.add(Picture.from_file(path, catalog.library))
    for path in sorted(art.rglob("texts.toml")):
        try:
            entries = tomllib.loads(path.read_text(encoding="utf-8"))
        except tomllib.TOMLDecodeError as error:
            raise AssetError(f"{path}: {error}") from None
        for key, translations in entries.items():
            catalog.add_text(key, translations, path)
    sys.path.insert(0, str(art.parent))
    for path in sorted(art.rglob("*.py")):
        parts = path.relative_to(art.parent).with_suffix("").parts
        importlib.import_module(".".join(part for part in parts if part != "__init__"))
    return catalog


def current():
    """The catalog that declarations go to."""
    return _loading


def declaring_file():
    """The art module that is being imported, for error messages."""
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_code.co_filename


def world(name):
    """The server's world file of that name, parsed."""
    return json.loads((WORLD / f"{name}.json").read_text(encoding="utf-8"))


def require(kind, ids, *patterns):
    """Fails the build unless each id has every file or localized key: require("tool", ids, "zrm_r_tool_{:04}.png")."""
    _loading.required += [(f"{kind} {number}", pattern.format(number)) for number in ids for pattern in patterns]
