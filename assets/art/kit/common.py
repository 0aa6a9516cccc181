"""Panels, buttons, marks and digits that many screens show."""

from studio import element, group, particles, picture, use

from .templates import arrow, balloon, button, button_picture, digit_atlas, icon, inset, lettering, panel, plate, rect

picture("zrm_r_common_detail_back", 280, 290, panel(280, 290))
picture("zrm_r_common_detail_back_l", 296, 340, panel(296, 340))
picture("zrm_r_tool_common_balloon", 284, 54, balloon(284, 54, tail=13))

picture("zrm_r_common_scrolling_up", 26, 14, arrow(26, 14, "up"))
picture("zrm_r_common_scrolling_down", 26, 14, arrow(26, 14, "down"))

button_picture("zrm_r_tool_btn_ok", ("決定", "OK"), 88, 30, "green")
button_picture("zrm_r_gacha_btn_buy", ("ナイフを買う", "Buy Knives"), 120, 34, "purple", icon="magic-knife.svg", size=14)

RETURN_BUTTON = (button(62, 28, material="blue") + group(arrow(10, 14, "left", "white"), x=5, y=6.2)
                 + lettering(("戻る", "Back"), 37, 12.8, 13, fit=34))
picture("zrm_r_common_btn_return", 62, 28, RETURN_BUTTON)
picture("zrm_r_common_btn_return_waku", 70, 36, plate(70, 36, "wood", 12), group(RETURN_BUTTON, x=4, y=4))

# The count is written right of the middle.
picture("zrm_r_common_num_back", 98, 22, plate(98, 22), lettering(("所持", "Own"), 17, 10.7, 10, fit=21, fill="gold"))
# Stretched as a nine-slice behind every edit box.
picture("zrm_r_name_input", 24, 22, inset(24, 22, 5, "#fff"),
        rect(.7, .7, 22.6, 20.6, 5, stroke="var(--ink)", stroke_width=1.4))

picture("zrm_r_common_lv", 16, 11, lettering("Lv", 8, 5.2, 9.5, fit=13, fill="lemon"))
picture("zrm_r_main_status_lv", 20, 14, lettering("Lv", 10, 6.7, 12, fit=16.5, fill="lemon"))
picture("zrm_r_main_status_str", 28, 14, lettering("STR", 14, 6.7, 11.5, fit=24.5, fill="ice"))
picture("zrm_r_main_status_unit_kp", 20, 13, lettering("KP", 10, 6.2, 11, fit=16.5, fill="gold"))
picture("zrm_r_common_num_white_par", 12, 12, lettering("%", 6, 5.7, 10.5, fit=9.6))
picture("zrm_r_kp", 20, 20, use("coin.svg", 0, 0, 20))
picture("zrm_r_menu_badge", 24, 24, icon("badge.svg", 12, 12, 24))

digit_atlas("zrm_r_common_num_white", 9, 11)
digit_atlas("zrm_r_common_num_yellow", 9, 11, "lemon")
digit_atlas("zrm_r_common_num_l_white", 13, 17)
digit_atlas("zrm_r_common_num_l_yellow", 13, 17, "lemon")
digit_atlas("zrm_r_common_num_l_blue", 13, 17, "ice")
digit_atlas("zrm_r_num_str", 8, 11, first=",")
digit_atlas("zrm_r_num_mkshop", 15, 20, "lemon")
digit_atlas("zrm_r_ready_story_num", 13, 23)
digit_atlas("zrm_r_battle_result_info_num", 13, 19, "lemon", first=",")

picture("zrm_r_particle_puff", 32, 32, use("puff.svg", 0, 0, 32))
picture("zrm_r_particle_spark", 32, 32, element("circle", cx=16, cy=16, r=12, fill="url(#glow)"),
        group(element("use", href="#spark", fill="#fff"), x=16, y=16, scale=1.9))
particles("zrm_p_icon_fall_smoke", "zrm_r_particle_puff.png", maxParticles=14, duration=0, lifespan=(.5, .15),
          x=(0, 18), y=(4, 2), angle=(90, 100), speed=(85, 30), drag=5, gravityY=30, startSize=(14, 4),
          endSize=(26, 6), rotation=(0, 180), spin=(0, 90), startColor="#fff8e4", startOpacity=.95)
