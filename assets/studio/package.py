"""Brings the package folder up to date: builds every asset, checks the whole, and writes only what changed."""

import fcntl
import json
import multiprocessing
import os
import time
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

from . import catalog as sources
from .cache import digest, stored, write_atomically
from .catalog import LANGUAGES, RESOLUTIONS, WORLD, Output
from .errors import AssetError

LEDGER = ".ledger.json"
VERSION_EPOCH = 1_700_000_000  # versions count seconds from here, so they also rise after the package was deleted


def build_package(art, out):
    """Returns how many files were written or removed."""
    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        ledger = Ledger(out)
        fingerprint = _fingerprint(art, WORLD, Path(__file__).parent)
        if ledger.is_current(fingerprint):
            return 0
        outputs = _build_all(sources.load(art))
        changed = ledger.install(outputs)
        manifests = list(_manifests(outputs, ledger))
        changed += ledger.install(manifests)
        changed += ledger.remove_all_but(outputs + manifests)
        ledger.save(fingerprint)
        return changed


class Ledger:
    """Remembers which content each file of the package holds, and the version at which it got it."""

    def __init__(self, out):
        self._out = out
        try:
            self._fingerprint, self._files = json.loads((out / LEDGER).read_text())
        except (OSError, ValueError):
            self._fingerprint, self._files = None, {}
        newest = max((version for _, version in self._files.values()), default=0)
        self.new_version = max(newest + 1, int(time.time()) - VERSION_EPOCH)

    def is_current(self, fingerprint):
        return fingerprint == self._fingerprint and all(os.path.exists(self._out / path) for path in self._files)

    def version(self, output):
        return self._files[_path(output)][1]

    def version_of_list(self, path, entries):
        """The version of a manifest: its old one while it lists the same entries."""
        try:
            manifest = json.loads((self._out / path).read_text())
            return manifest["version"] if manifest["list"] == entries else self.new_version
        except (OSError, ValueError, KeyError):
            return self.new_version

    def install(self, outputs):
        stale = [output for output in outputs if not self._holds(output)]
        if stale:
            # Should the build be interrupted from here on, the next one trusts none of these files.
            self._files |= {_path(output): (None, self.new_version) for output in stale}
            self.save(None)
        for output in stale:
            write_atomically(self._out / _path(output), output.content.read_bytes())
            self._files[_path(output)] = (output.content.name, self.new_version)
        return len(stale)

    def remove_all_but(self, outputs):
        gone = self._files.keys() - {_path(output) for output in outputs}
        for path in gone:
            (self._out / path).unlink(missing_ok=True)
            del self._files[path]
        return len(gone)

    def save(self, fingerprint):
        write_atomically(self._out / LEDGER, json.dumps([fingerprint, self._files]).encode())

    def _holds(self, output):
        content, _ = self._files.get(_path(output), (None, 0))
        return content == output.content.name and (self._out / _path(output)).exists()


def _path(output):
    return f"{output.folder}/{output.name}" if output.folder else output.name


def _fingerprint(*folders):
    files = sorted(os.path.join(folder, name) for top in folders for folder, _, names in os.walk(top) for name in names)
    return digest([(path, (status := os.stat(path)).st_mtime_ns, status.st_size) for path in files])


def _build_one(name):
    catalog = sources.current()
    asset = catalog.assets[name]
    try:
        return asset.build(catalog)
    except AssetError as error:
        return AssetError(f"{asset.source}: {name}: {error}")


def _build_all(catalog):
    # Sounds and animations take longest, so they start first. Forked workers inherit the loaded catalog.
    names = sorted(catalog.assets, key=lambda name: not name.endswith((".ogg", ".sam")))
    with multiprocessing.get_context("fork").Pool() as pool:
        products = pool.map(_build_one, names, chunksize=1)
    if errors := [str(product) for product in products if isinstance(product, AssetError)]:
        raise AssetError("\n".join(errors))

    outputs = {}
    for name, product in zip(names, products):
        for key, files in product.keys.items():
            catalog.add_text(key, files, catalog.assets[name].source)
        for output in product.outputs:
            if outputs.setdefault(_path(output), output) is not output:
                raise AssetError(f"{catalog.assets[name].source}: {output.name} is also made by another source")
    catalog.check_requirements()
    return [*outputs.values(), *(_string_file(catalog.texts, language) for language in LANGUAGES)]


def _string_file(texts, language):
    rows = "".join(f"  <string key={quoteattr(key)}>{escape(texts[key][language])}</string>\n" for key in sorted(texts))
    document = f'<?xml version="1.0" encoding="UTF-8"?>\n<strings>\n{rows}</strings>\n'
    return Output("", f"string_{language}.xml", stored(document))


def _manifests(outputs, ledger):
    for folder in RESOLUTIONS:
        for name, english in (("res.json", False), ("res_en.json", True)):
            entries = [{"n": output.name, "v": ledger.version(output)} for output in sorted(outputs, key=_path)
                       if output.folder == folder and output.english == english]
            manifest = {"version": ledger.version_of_list(f"{folder}/{name}", entries), "list": entries}
            yield Output(folder, name, stored(json.dumps(manifest, separators=(",", ":"))))
