"""The desktop activity's dialog. It is lettered at run time, and its panel stretches for a long message."""

from art.kit.templates import button, panel, ribbon
from studio import picture

picture("zrm_r_dialog_panel", 288, 168, panel(288, 168, top=12, bottom=50))
picture("zrm_r_dialog_ribbon", 220, 42, ribbon(220, 42, material="blue"))
picture("zrm_r_dialog_button_refuse", 112, 32, button(112, 32, material="red"))
picture("zrm_r_dialog_button_accept", 112, 32, button(112, 32, material="green"))
