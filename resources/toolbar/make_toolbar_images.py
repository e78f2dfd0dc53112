#!/usr/bin/env python3
"""Draws the toolbar's pictures (18 x 17 pixels) and writes them as XPM files that C++ includes.

Run from anywhere: python3 make_toolbar_images.py; the files land beside this script.
"""
import os

WIDTH, HEIGHT = 18, 17

PALETTE = {
    ".": "None",
    "k": "#000000",
    "d": "#505050",
    "g": "#a0a0a0",
    "l": "#d8d8d8",
    "w": "#ffffff",
    "b": "#2050c0",
    "c": "#a8c8f0",
    "r": "#d02020",
    "p": "#f080c0",
    "y": "#f0d040",
    "o": "#c08020",
    "G": "#20a040",
}


class Canvas:
    def __init__(self):
        self.rows = [["."] * WIDTH for _ in range(HEIGHT)]

    def put(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.rows[y][x] = colour

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        self.hline(x0, x1, y0, colour)
        self.hline(x0, x1, y1, colour)
        self.vline(x0, y0, y1, colour)
        self.vline(x1, y0, y1, colour)

    def hline(self, x0, x1, y, colour):
        for x in range(x0, x1 + 1):
            self.put(x, y, colour)

    def vline(self, x, y0, y1, colour):
        for y in range(y0, y1 + 1):
            self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.put(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def art(self, x0, y0, lines):
        """Pixels from text rows; '.' leaves what is there."""
        for dy, text in enumerate(lines):
            for dx, colour in enumerate(text):
                if colour != ".":
                    self.put(x0 + dx, y0 + dy, colour)


def page(c):
    c.fill(4, 1, 13, 15, "w")
    c.hline(3, 10, 0, "d")
    c.vline(3, 0, 16, "d")
    c.hline(3, 14, 16, "d")
    c.vline(14, 4, 16, "d")
    c.line(10, 0, 14, 4, "d")
    c.art(10, 1, ["d", "dd", "d.d", "dddd"])


def draw_new(c):
    page(c)
    c.art(12, 0, ["..y", ".yyy", "..y"])


def draw_open(c):
    c.fill(1, 4, 14, 15, "o")
    c.fill(1, 3, 6, 3, "o")
    c.frame(1, 4, 14, 15, "d")
    c.art(5, 0, ["..bb", ".b..b.b", "......bb", ".....bbb"])
    c.fill(3, 8, 17, 15, "y")
    c.line(3, 8, 1, 15, "d")
    c.hline(3, 17, 8, "d")
    c.line(17, 8, 14, 15, "d")
    c.hline(1, 14, 15, "d")


def draw_save(c):
    c.fill(1, 1, 16, 15, "b")
    c.frame(1, 1, 16, 15, "k")
    c.fill(4, 2, 13, 7, "w")
    c.fill(5, 10, 12, 15, "l")
    c.fill(6, 11, 7, 14, "b")


def draw_print(c):
    c.fill(4, 1, 13, 6, "w")
    c.frame(4, 1, 13, 6, "d")
    c.fill(1, 6, 16, 12, "l")
    c.frame(1, 6, 16, 12, "d")
    c.put(14, 8, "G")
    c.fill(4, 10, 13, 15, "w")
    c.frame(4, 10, 13, 15, "d")
    c.hline(6, 11, 12, "g")
    c.hline(6, 10, 14, "g")


CURVED_ARROW = [
    "....b",
    "...bb",
    "..bbbbbbbb",
    ".bbbbbbbbbbb",
    "bbbbbbbbbbbbb",
    ".bbbbbbbbbbbbb",
    "..bbbb.....bbbb",
    "...bb.......bbb",
    "....b........bbb",
    ".............bbb",
    ".............bbb",
    "............bbb",
    "...........bbb",
    ".........bbbb",
    ".......bbbb",
]


def draw_undo(c):
    c.art(1, 1, CURVED_ARROW)


def draw_redo(c):
    c.art(1, 1, [row.ljust(16, ".")[::-1] for row in CURVED_ARROW])


def small_grid(c, x0, y0, cells, cell, colour):
    size = cells * cell
    for i in range(cells + 1):
        c.hline(x0, x0 + size, y0 + i * cell, colour)
        c.vline(x0 + i * cell, y0, y0 + size, colour)


def draw_configure(c):
    c.fill(0, 4, 12, 16, "w")
    small_grid(c, 0, 4, 3, 4, "g")
    c.art(5, 0, [
        "..........dd",
        ".........dryd",
        "........dyyd",
        ".......dyyd",
        "......dyyd",
        ".....dyyd",
        "....dyyd",
        "...dyyd",
        "..dwwd",
        "..dwd",
        "..kd",
    ])


def draw_play(c):
    for x in range(4, 15):
        half = (x - 4) * 7 // 10
        c.vline(x, 8 - (7 - half), 8 + (7 - half), "G")
    c.line(4, 1, 14, 8, "d")
    c.line(4, 15, 14, 8, "d")
    c.vline(4, 1, 15, "d")


def draw_auto(c):
    c.fill(0, 1, 10, 15, "w")
    small_grid(c, 0, 1, 2, 5, "g")
    c.frame(0, 1, 10, 15, "d")
    c.art(7, 0, [
        "......yy",
        ".....yyd",
        "....yyd",
        "...yyd",
        "..yyyyyy",
        ".....yyd",
        "....yyd",
        "...yyd",
        "..yd",
        ".yd",
    ])


def draw_candidates(c):
    c.fill(1, 0, 16, 15, "w")
    c.frame(1, 0, 16, 15, "d")
    for row, digits in enumerate(["bb.b", "b.bb", ".bbb"]):
        for col, mark in enumerate(digits[:3]):
            if mark == "b":
                c.fill(3 + col * 5, 2 + row * 5, 4 + col * 5, 3 + row * 5, "b")


def draw_red_lines(c):
    c.fill(0, 0, 16, 16, "w")
    c.frame(0, 0, 16, 16, "d")
    for pos in (4, 8, 12):
        c.hline(1, 15, pos, "g")
        c.vline(pos, 1, 15, "g")
    c.hline(1, 15, 10, "r")
    c.vline(6, 1, 15, "r")


def coloured_cell(c, colour):
    c.fill(0, 0, 16, 16, "w")
    c.frame(0, 0, 16, 16, "d")
    c.fill(6, 6, 10, 10, colour)
    for pos in (5, 11):
        c.hline(1, 15, pos, "g")
        c.vline(pos, 1, 15, "g")
    c.fill(1, 6, 4, 10, colour)
    c.fill(12, 6, 15, 10, colour)


def draw_blue(c):
    coloured_cell(c, "b")


def draw_pink(c):
    coloured_cell(c, "p")


def draw_box3x3(c):
    c.fill(0, 0, 16, 16, "w")
    for pos in (0, 3, 5, 8, 11, 13, 16):
        colour = "k" if pos in (0, 16) else "g"
        c.hline(0, 16, pos, colour)
        c.vline(pos, 0, 16, colour)
    c.fill(6, 6, 10, 10, "c")
    c.frame(5, 5, 11, 11, "k")


def draw_eye_catcher(c):
    c.art(0, 3, [
        "......dddddd",
        "...ddd......ddd",
        ".dd....bbbb....dd",
        "d.....bbkkbb.....d",
        "d....bbkkkkbb....d",
        "d....bbkwkkbb....d",
        ".dd...bbkkbb...dd",
        "...ddd.bbbb.ddd",
        "......dddddd",
    ])
    c.art(14, 0, ["r", ".", "r"])
    c.art(3, 0, ["r", ".", "r"])
    c.put(8, 0, "r")


# In the toolbar's order.
IMAGES = [
    ("new", draw_new),
    ("open", draw_open),
    ("save", draw_save),
    ("print", draw_print),
    ("undo", draw_undo),
    ("redo", draw_redo),
    ("configure", draw_configure),
    ("play", draw_play),
    ("auto", draw_auto),
    ("candidates", draw_candidates),
    ("red_lines", draw_red_lines),
    ("blue", draw_blue),
    ("pink", draw_pink),
    ("box3x3", draw_box3x3),
    ("eye_catcher", draw_eye_catcher),
]


def write_xpm(folder, name, canvas):
    used = sorted({colour for row in canvas.rows for colour in row})
    lines = [f'"{WIDTH} {HEIGHT} {len(used)} 1",']
    lines += [f'"{colour} c {PALETTE[colour]}",' for colour in used]
    lines += [f'"{"".join(row)}",' for row in canvas.rows]
    lines[-1] = lines[-1].rstrip(",")
    text = "/* XPM */\n"
    text += f"/* The toolbar's {name.replace('_', ' ')} picture; made by make_toolbar_images.py. */\n"
    text += f"static const char* const toolbar_{name}_xpm[] = {{\n"
    text += "\n".join(lines) + "\n};\n"
    with open(os.path.join(folder, f"{name}.xpm"), "w") as out:
        out.write(text)


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, draw in IMAGES:
        canvas = Canvas()
        draw(canvas)
        write_xpm(folder, name, canvas)


if __name__ == "__main__":
    main()
