"""The headers, badges and emblems of the holidays' task board, pass and gift packs.

The Lantern Festival is red and gold under paper lanterns; the Grand Arena, whose pictures live in "Abattoir/", is violet
and steel under crossed swords.
"""

from art.draw import *

LOOKS = {
    # name pattern, main, dark, accent, motif glyph
    "festival": ("{}", "red", "#5c1530", "gold", "asian-lantern"),
    "arena": ("Abattoir/{}_Abattoir", "violet", "#2c1a58", "steel", "crossed-swords"),
}

EMBLEMS = {
    # picture, glyph, disc colour
    "gw_hdrw": "scroll-unfurled",
    "gw_txz": "post-stamp",
    "gw_hdlb": "present",
}


def lanterns(width, height, accent, motif):
    """Faint motifs strewn over a header."""
    spots = [(0.18, 0.3, 0.5), (0.42, 0.72, 0.36), (0.66, 0.22, 0.42), (0.9, 0.66, 0.5)]
    return group([glyph(motif, height * size, f"{accent}.light", 0, at=(width * x, height * y), turn=-12 + 8 * index)
                  for index, (x, y, size) in enumerate(spots)], opacity=0.16)


def header(width, height, main, dark, accent, motif):
    return [rect(2, 2, width - 4, height - 4, dark, 26, ink=""),
            rect(6, 6, width - 12, height - 20, f"down({main}.light {main} {dark})", 22),
            circle(width * 0.12, height * 0.5, height * 0.62, f"out({accent}.light/0.55 {accent}.light/0)"),
            lanterns(width, height, accent, motif)]


def emblem(name, main, accent):
    return [circle(64, 64, 60, f"out({accent}.light/0.6 {accent}.light/0)"),
            circle(64, 64, 44, f"down({main}.light {main})", ink=""),
            glyph(name, 60, "white", 3, at=(64, 62))]


def badge(main, accent):
    """The burst behind a bundle's value."""
    return [star(96, 14, 0.82, f"out({accent}.light {accent})", at=(98, 98), ink=""),
            circle(98, 98, 64, f"out({main}.light {main})")]


def rays(width, height, accent):
    beams = [path(f"M{width / 2} {height / 2}L{width / 2 + 900 * polar(1, a)[0]} {height / 2 + 900 * polar(1, a)[1]}"
                  f"L{width / 2 + 900 * polar(1, a + 9)[0]} {height / 2 + 900 * polar(1, a + 9)[1]}Z", f"{accent}.light")
             for a in range(0, 360, 24)]
    return [group(beams, opacity=0.18)]


def hoard(main, accent, motif):
    """The bundle's picture: a chest brimming with the holiday's own things."""
    return [circle(130, 130, 124, f"out({accent}.light/0.7 {accent}.light/0)"),
            glyph(motif, 92, f"{accent}.light", 4, at=(62, 70), turn=-14),
            glyph(motif, 80, f"{main}.light", 4, at=(202, 66), turn=12),
            use("UI/chest_gold_open", scale=1.7, at=(130, 150)),
            star(16, 4, 0.35, "white", at=(60, 170), opacity=0.9), star(12, 4, 0.35, "white", at=(208, 190))]


def pictures(sheet):
    for pattern, main, dark, accent, motif in LOOKS.values():
        name = pattern.format
        sheet.add(name("cj_wjtz03"), header(600, 150, main, dark, accent, motif), box=(0, 0, 600, 150), density=0.75)
        sheet.add(name("cj_txz01"), header(600, 176, main, dark, accent, motif), box=(0, 0, 600, 176), density=0.75)
        for picture, emblem_glyph in EMBLEMS.items():
            sheet.add(name(picture), emblem(emblem_glyph, main, accent), box=(0, 0, 128, 128))
        sheet.add(name("bg_vip_big02"), header(600, 300, main, dark, accent, motif), box=(0, 0, 600, 300), density=0.6)
        sheet.add(name("bg_cj_01"), rays(600, 300, accent), box=(0, 0, 600, 300), density=0.5)
        sheet.add(name("hd_01"), hoard(main, accent, motif), box=(0, 0, 260, 260))
    sheet.add("bg_top_js02(1)", badge("red", "gold"), box=(0, 0, 196, 196))
    sheet.add("Abattoir/bg_top_js02_Abattoir", badge("violet", "gold"), box=(0, 0, 196, 196))
    sheet.add("Abattoir/bg_cj_01_1_Abattoir", [circle(300, 150, 150, "out(violet.light/0.6 violet.light/0)")],
              box=(0, 0, 600, 300), density=0.5)
    # The arena's rounds: a header over a sandy floor.
    sheet.add("bg_top_lb0a", header(600, 150, "violet", "#2c1a58", "orange", "crossed-swords"), box=(0, 0, 600, 150),
              density=0.75)
    sheet.add("bg_1800_big", [rect(0, 0, 600, 460, "down(#f3dcb0 #e2bf86)", 22),
                              group([circle(60 + index * 97 % 540, 30 + index * 61 % 400, 6 + index % 3 * 3, "#c9a36a")
                                     for index in range(24)], opacity=0.5)], box=(0, 0, 600, 460), density=0.5)
