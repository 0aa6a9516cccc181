"""Finished files, stored under a hash of what they were made from. Any number of builds may share the folder."""

import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

from .errors import AssetError

DEFAULT_FOLDER = Path(__file__).resolve().parents[2] / "build" / "asset-cache"
_ONE_THREAD = {"OMP_NUM_THREADS": "1", "RAYON_NUM_THREADS": "1"}  # the build already keeps every core busy


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


def cached(recipe, make):
    """The path of the file that `recipe` describes completely; `make()` gives its bytes if nobody made it before."""
    key = digest(*recipe)
    path = Path(os.environ.get("ZORUMA_ASSET_CACHE") or DEFAULT_FOLDER) / key[:2] / key
    if not path.exists():
        write_atomically(path, make())
    return path


def stored(text):
    """The path of a cached file that holds `text`."""
    return cached(("text", text), text.encode)


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


def pipe(command, data, declines=()):
    """Sends `data` through a tool. With an exit code in `declines` the tool leaves the data as it is."""
    try:
        result = subprocess.run(command, input=data, capture_output=True, env=os.environ | _ONE_THREAD)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed; scripts/packages.txt lists what the build needs") from None
    if result.returncode in declines:
        return data
    if result.returncode != 0 or not result.stdout:
        raise AssetError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
