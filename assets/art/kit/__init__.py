"""What all screens share: the palette, icons, templates and motions, and the pictures that several of them show."""

from .templates import (arrow, balloon, button, button_picture, caption, digit_atlas, icon, inset, lettering, panel,
                        parchment, planks, plate, rect, ribbon, ribbon_picture, sparkle, sunburst)

__all__ = ["arrow", "balloon", "button", "button_picture", "caption", "digit_atlas", "icon", "inset", "lettering",
           "panel", "parchment", "planks", "plate", "rect", "ribbon", "ribbon_picture", "sparkle", "sunburst"]
