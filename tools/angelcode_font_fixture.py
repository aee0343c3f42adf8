#!/usr/bin/env python3
"""Writes tests/corvex/graphics/fonts/golden/dejavu-sans-13.fnt and .png: a
bitmap font in the AngelCode (BMFont) XML form with its glyph page, rendered
from DejaVu Sans at 13 pixels by FreeType (through Pillow), the fixture the
font tests load as a game's font files. The glyphs are white with their
coverage as alpha, as BMFont writes them with the alpha channel holding the
glyph; the description has the info, common, pages, chars and kernings
elements BMFont writes. Run from the repository root; needs python3-pil and
fonts-dejavu-core."""
from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SIZE = 13
NAME = "dejavu-sans-13"
OUT = "tests/corvex/graphics/fonts/golden/"
PAGE_WIDTH = 256
# Printable ASCII, then two characters beyond it (one of two bytes in UTF-8,
# one of three) for the escapes and for multi-byte texts.
CODES = list(range(32, 127)) + [0xE9, 0x20AC]
KERNING_PAIRS = ["AV", "AW", "AY", "LT", "To", "Te", "Yo", "VA"]

font = ImageFont.truetype(FONT, SIZE)
ascent, descent = font.getmetrics()


def ink(ch):
    """The glyph's coverage cut to its ink, and the ink's offset from the pen
    at the top of the line."""
    canvas = Image.new("L", (SIZE * 4, SIZE * 3), 0)
    ImageDraw.Draw(canvas).text((SIZE, 0), ch, font=font, fill=255, anchor="la")
    box = canvas.getbbox()
    if box is None:
        return None, 0, ascent
    return canvas.crop(box), box[0] - SIZE, box[1]


glyphs = []
for code in CODES:
    ch = chr(code)
    mask, xoffset, yoffset = ink(ch)
    width, height = (mask.size if mask else (0, 0))
    glyphs.append({"id": code, "ch": ch, "mask": mask, "w": width, "h": height, "xoffset": xoffset,
                   "yoffset": yoffset, "xadvance": int(round(font.getlength(ch)))})

# Rows of glyphs, one pixel apart, as a packer of the tool would place them.
x = y = 0
row_height = 0
for g in glyphs:
    if x + g["w"] + 1 > PAGE_WIDTH:
        x, y = 0, y + row_height + 1
        row_height = 0
    g["x"], g["y"] = x, y
    x += g["w"] + 1
    row_height = max(row_height, g["h"])
page_height = y + row_height + 1

page = Image.new("RGBA", (PAGE_WIDTH, page_height), (0, 0, 0, 0))
for g in glyphs:
    if g["mask"] is None:
        continue
    white = Image.new("RGBA", (g["w"], g["h"]), (255, 255, 255, 0))
    white.putalpha(g["mask"])
    page.paste(white, (g["x"], g["y"]))
page.save(OUT + NAME + ".png")

kernings = []
for pair in KERNING_PAIRS:
    together = font.getlength(pair)
    apart = font.getlength(pair[0]) + font.getlength(pair[1])
    amount = int(round(together - apart))
    if amount:
        kernings.append((ord(pair[0]), ord(pair[1]), amount))

lines = ['<?xml version="1.0"?>', "<font>",
         '  <info face="DejaVu Sans" size="%d" bold="0" italic="0" charset="" unicode="1" stretchH="100" smooth="1"'
         ' aa="1" padding="0,0,0,0" spacing="1,1" outline="0"/>' % SIZE,
         '  <common lineHeight="%d" base="%d" scaleW="%d" scaleH="%d" pages="1" packed="0" alphaChnl="0"'
         ' redChnl="4" greenChnl="4" blueChnl="4"/>' % (ascent + descent, ascent, PAGE_WIDTH, page_height),
         "  <pages>", '    <page id="0" file="%s.png" />' % NAME, "  </pages>",
         '  <chars count="%d">' % len(glyphs)]
for g in glyphs:
    lines.append('    <char id="%d" x="%d" y="%d" width="%d" height="%d" xoffset="%d" yoffset="%d" xadvance="%d"'
                 ' page="0" chnl="15" />' % (g["id"], g["x"], g["y"], g["w"], g["h"], g["xoffset"], g["yoffset"],
                                             g["xadvance"]))
lines.append("  </chars>")
lines.append('  <kernings count="%d">' % len(kernings))
for first, second, amount in kernings:
    lines.append('    <kerning first="%d" second="%d" amount="%d" />' % (first, second, amount))
lines.append("  </kernings>")
lines.append("</font>")
with open(OUT + NAME + ".fnt", "w") as f:
    f.write("\n".join(lines) + "\n")
