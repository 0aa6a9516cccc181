"""The asset build. The modules in art/ declare what they make with the names exported here; see ../README.md."""

from .catalog import require, world
from .errors import AssetError
from .particles import particles
from .pictures import picture
from .svg import element, group, use

__all__ = ["AssetError", "element", "group", "particles", "picture", "require", "use", "world"]
