class AssetError(Exception):
    """A fault in the sources or a missing tool, worded for the person who has to mend it."""
