from studio import group, picture
from art.kit import arrow, panel, lettering
for direction in ("left", "right"):
    picture(f"arrow_{direction}", 30, 56, group(arrow(20, 36, direction), x=1 if direction == "left" else 9, y=10))
for name in ["index"] + [f"{c}_{n:02}" for c, k in (("outline", 6), ("battle", 5), ("ready", 3), ("tool", 2), ("online", 4)) for n in range(1, k + 1)]:
    picture(f"zrm_r_tutorial_{name}", 320, 480, group(panel(300, 400), x=10, y=14), lettering(("あそびかた", "How to Play"), 160, 60, 20))
picture("zrm_r_other_words", 300, 400, panel(300, 400), lettering(("用語集", "Glossary"), 150, 40, 20))
