#!/usr/bin/env python3
"""Draws the main toolbar's icons.

Each of the 22 toolbar buttons has a 32 x 32 icon "<id>.png" in the resource
folder "Interface Graphics": a coloured disc with a simple white mark. The
outputs are checked in; change this file and run it, never the pictures.

  python3 scripts/gen_toolbar_art.py           rewrites the icons
  python3 scripts/gen_toolbar_art.py --check   fails when a checked-in icon is
                                               not what this tool draws
"""

import sys

from gen_tab_art import INTERFACE, WHITE, Canvas, in_disc, png, write_or_check

SIZE = 32


def arrow_left(x, y):
    return (12 <= x <= 23 and 14 <= y <= 17) or (7 <= x <= 15 and abs(y - 15.5) <= x - 6.5)


def arrow_right(x, y):
    return arrow_left(SIZE - 1 - x, y)


def plus(x, y):
    return (9 <= x <= 22 and 14 <= y <= 17) or (14 <= x <= 17 and 9 <= y <= 22)


def minus(x, y):
    return 9 <= x <= 22 and 14 <= y <= 17


def bars(x, y):
    return 9 <= x <= 22 and y in (10, 11, 15, 16, 20, 21)


def dot(x, y):
    return in_disc(x - 8, y - 8, 16, 2)


def ring(x, y):
    return in_disc(x - 6, y - 6, 20, 0) and not in_disc(x - 6, y - 6, 20, 3)


def square(x, y):
    return 10 <= x <= 21 and 10 <= y <= 21


# id: (colour, mark)
ICONS = {
    "back": ((0x2E, 0x7D, 0x32), arrow_left),
    "forward": ((0x2E, 0x7D, 0x32), arrow_right),
    "userlist": ((0x15, 0x65, 0xC0), bars),
    "roomlist": ((0x00, 0x83, 0x8F), bars),
    "browser": ((0x45, 0x5A, 0x64), ring),
    "sounds": ((0xEF, 0x6C, 0x00), dot),
    "smiley": ((0xF9, 0xA8, 0x25), ring),
    "paint": ((0xAD, 0x14, 0x57), dot),
    "logicon": ((0x5D, 0x40, 0x37), bars),
    "door": ((0x6D, 0x4C, 0x41), square),
    "nametagson": ((0x39, 0x49, 0xAB), minus),
    "propbag": ((0x7B, 0x1F, 0xA2), square),
    "trash": ((0xC6, 0x28, 0x28), square),
    "ipteditor": ((0x30, 0x3F, 0x9F), bars),
    "author": ((0x00, 0x69, 0x5C), plus),
    "preferences": ((0x61, 0x61, 0x61), ring),
    "home": ((0x55, 0x8B, 0x2F), square),
    "chatarchive": ((0x4E, 0x34, 0x2E), bars),
    "zoomout": ((0x02, 0x77, 0xBD), minus),
    "zoomin": ((0x02, 0x77, 0xBD), plus),
    "translate": ((0x00, 0x89, 0x7B), ring),
    "decos": ((0xD8, 0x1B, 0x60), dot),
}


def icon(colour, mark):
    c = Canvas(SIZE, SIZE, alpha=0)
    for y in range(SIZE):
        for x in range(SIZE):
            if in_disc(x, y, SIZE, 1):
                c.set(x, y, WHITE if mark(x, y) else colour)
    return c


def pictures():
    return [(INTERFACE, name + ".png", png(icon(*spec))) for name, spec in ICONS.items()]


if __name__ == "__main__":
    sys.exit(write_or_check(pictures(), "gen_toolbar_art.py"))
