#!/usr/bin/env python3
"""Draws the tab bar's pictures.

The tab strip is drawn from 24 project pictures (tab ends, outlines, masks,
separator bands, the close box, the more-tabs button and the stop icon) and
from eight pictures of the resource folder "Interface Graphics" (the six
status icons and the two unread badges). This tool draws all of them from
code, so their sizes and the relations the drawing code relies on (masks as
large as their pictures, tab-end masks as high as the tab background) are
written down in one place. The outputs are checked in; change this file and
run it, never the pictures.

  python3 scripts/gen_tab_art.py           rewrites the pictures under resources/
  python3 scripts/gen_tab_art.py --check   fails when a checked-in picture is
                                           not what this tool draws
"""

import argparse
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROJECT = os.path.join(ROOT, "resources", "Project Pictures")
INTERFACE = os.path.join(ROOT, "resources", "Interface Graphics")

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# Tab artwork: every tab is TAB_H high, its ends SLANT wide (the overlap of
# neighbouring tabs).
TAB_H = 20
SLANT = 6
CLOSE = 12
MORE = 14
BAND = 3


class Canvas:
    """A picture of RGBA pixels, white and opaque to start with."""

    def __init__(self, w, h, fill=WHITE, alpha=255):
        self.w, self.h = w, h
        self.px = [[(fill[0], fill[1], fill[2], alpha) for _ in range(w)] for _ in range(h)]

    def set(self, x, y, rgb, alpha=255):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = (rgb[0], rgb[1], rgb[2], alpha)

    def get(self, x, y):
        return self.px[y][x]

    def flipped(self):
        c = Canvas(self.w, self.h)
        c.px = [row[:] for row in reversed(self.px)]
        return c

    def mirrored(self):
        c = Canvas(self.w, self.h)
        c.px = [list(reversed(row)) for row in self.px]
        return c


def bmp(canvas):
    """24-bit uncompressed BMP, rows bottom-up (alpha is dropped)."""
    row_bytes = (canvas.w * 3 + 3) & ~3
    data = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        row = bytearray()
        for x in range(canvas.w):
            r, g, b, _ = canvas.get(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_bytes - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.w, canvas.h, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    return header + info + bytes(data)


def png(canvas):
    """8-bit RGBA PNG."""
    raw = bytearray()
    for y in range(canvas.h):
        raw.append(0)
        for x in range(canvas.w):
            raw += bytes(canvas.get(x, y))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def grey(level):
    return (level, level, level)


def in_disc(x, y, size, inset=0.0):
    r = size / 2.0 - inset
    c = size / 2.0
    return (x + 0.5 - c) ** 2 + (y + 0.5 - c) ** 2 <= r * r


# The slanted end of a tab: on row y the first slant(y) columns lie outside
# the tab, from SLANT - 1 at the top to none at the bottom.
def slant(y):
    return (SLANT - 1) * (TAB_H - 1 - y) // (TAB_H - 1)


def left_tab_mask():
    c = Canvas(SLANT, TAB_H, BLACK)
    for y in range(TAB_H):
        for x in range(slant(y)):
            c.set(x, y, WHITE)
    return c


def left_tab_outline():
    c = Canvas(SLANT, TAB_H)
    for y in range(TAB_H):
        c.set(slant(y), y, grey(0x70))
    return c


def outline_mask(outline):
    c = Canvas(outline.w, outline.h)
    for y in range(outline.h):
        for x in range(outline.w):
            if outline.get(x, y)[:3] != WHITE:
                c.set(x, y, BLACK)
    return c


def tab_background():
    c = Canvas(8, TAB_H)
    for y in range(TAB_H):
        for x in range(8):
            c.set(x, y, grey(0xF0 - y * 2))
    return c


def band(w, h):
    c = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            c.set(x, y, grey(0x9A))
    return c


def stroke_x(size, x, y, pad):
    """On one of the two diagonals of a cross, two pixels thick."""
    a, b = x - pad, y - pad
    n = size - 2 * pad - 1
    return 0 <= a <= n and 0 <= b <= n and (abs(a - b) <= 0 or abs(a + b - n) <= 0 or abs(a - b) == 1 or abs(a + b - n) == 1)


def close_box():
    # A dark cross on a red disc. The normal mask shows only the cross over
    # the button's grey disc; under the pointer and pressed the red disc shows.
    data, normal, over, down = Canvas(CLOSE, CLOSE), Canvas(CLOSE, CLOSE), Canvas(CLOSE, CLOSE), Canvas(CLOSE, CLOSE)
    for y in range(CLOSE):
        for x in range(CLOSE):
            cross = stroke_x(CLOSE, x, y, 3)
            disc = in_disc(x, y, CLOSE)
            if cross:
                data.set(x, y, grey(0x30))
                normal.set(x, y, grey(0x40))
                over.set(x, y, BLACK)
                down.set(x, y, BLACK)
            elif disc:
                data.set(x, y, (0xD0, 0x40, 0x40))
                over.set(x, y, BLACK)
                down.set(x, y, grey(0x50))
    return data, normal, over, down


def more_tabs():
    # A double chevron pointing right.
    data, normal, over, down = Canvas(MORE, MORE), Canvas(MORE, MORE), Canvas(MORE, MORE), Canvas(MORE, MORE)
    for y in range(MORE):
        for x in range(MORE):
            d = abs(y - (MORE - 1) / 2.0)
            chevron = any(abs(x - (x0 + (3 - d))) < 1.0 for x0 in (3, 7)) and d <= 3.5
            if chevron:
                data.set(x, y, grey(0x30))
                normal.set(x, y, BLACK)
                over.set(x, y, BLACK)
                down.set(x, y, BLACK)
            elif in_disc(x, y, MORE):
                data.set(x, y, grey(0xA8))
                over.set(x, y, grey(0x80))
                down.set(x, y, BLACK)
    return data, normal, over, down


def stop_icon():
    c = Canvas(16, 16, WHITE, 0)
    for y in range(16):
        for x in range(16):
            if in_disc(x, y, 16):
                c.set(x, y, WHITE if 3 <= x <= 12 and 7 <= y <= 8 else (0xC8, 0x20, 0x20))
    return c


def status_icon(rgb, mark=None):
    c = Canvas(16, 16, WHITE, 0)
    for y in range(16):
        for x in range(16):
            if in_disc(x, y, 16, 1.5):
                c.set(x, y, rgb)
            if mark and mark(x, y):
                c.set(x, y, WHITE)
    return c


def badge(rgb, edge):
    c = Canvas(16, 16, WHITE, 0)
    for y in range(16):
        for x in range(16):
            if in_disc(x, y, 16, 1):
                c.set(x, y, rgb)
            elif in_disc(x, y, 16):
                c.set(x, y, edge)
    return c


def pictures():
    """(folder, file name, bytes) of every picture."""
    left_mask = left_tab_mask()
    left_outline = left_tab_outline()
    right_outline = left_outline.mirrored()
    close = close_box()
    more = more_tabs()
    project = {
        "closeBoxData.bmp": close[0],
        "closeBoxMask.bmp": close[1],
        "closeBoxMaskOver.bmp": close[2],
        "closeBoxMaskClicked.bmp": close[3],
        "leftTabMask.bmp": left_mask,
        "leftTabMaskS.bmp": left_mask.flipped(),
        "rightTabMask.bmp": left_mask.mirrored(),
        "rightTabMaskS.bmp": left_mask.mirrored().flipped(),
        "leftTabOutline.bmp": left_outline,
        "rightTabOutline.bmp": right_outline,
        "rightTabOutlineMask.bmp": outline_mask(right_outline),
        "rightTabOutlineS.bmp": right_outline.flipped(),
        "rightTabOutlineMaskS.bmp": outline_mask(right_outline.flipped()),
        "tabBackground.bmp": tab_background(),
        "tabBackgroundS.bmp": tab_background().flipped(),
        "tabSeparator.bmp": band(8, BAND),
        "tabSeparatorS.bmp": band(8, BAND),
        "tabSeparatorE.bmp": band(BAND, 8),
        "tabSeparatorW.bmp": band(BAND, 8),
        "moreTabsData.bmp": more[0],
        "moreTabsMask.bmp": more[1],
        "moreTabsMaskOver.bmp": more[2],
        "moreTabsMaskClicked.bmp": more[3],
    }
    out = [(PROJECT, name, bmp(c)) for name, c in project.items()]
    out.append((PROJECT, "remove.png", png(stop_icon())))

    def bar(x, y):
        return 4 <= x <= 11 and 7 <= y <= 8

    interface = {
        "tab-chat.png": status_icon((0x3C, 0xA0, 0x3C)),
        "tab-offline.png": status_icon((0x90, 0x90, 0x90)),
        "tab-killed.png": status_icon((0xB0, 0x20, 0x20), bar),
        "tab-active.png": status_icon((0x20, 0x70, 0xD0)),
        "tab-whisper.png": status_icon((0x90, 0x40, 0xB0)),
        "tab-page.png": status_icon((0xE0, 0x90, 0x20)),
        "tab-badge-chat.png": badge((0x2B, 0x91, 0xC8), (0x1B, 0x6A, 0x96)),
        "tab-badge-whisper.png": badge((0xC2, 0x55, 0xB1), (0x8E, 0x3A, 0x81)),
    }
    out += [(INTERFACE, name, png(c)) for name, c in interface.items()]
    return out


def write_or_check(drawn, tool, argv=None):
    """Writes the (folder, name, bytes) pictures, or with --check reports the
    checked-in ones that differ; returns the exit status."""
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    stale = []
    for folder, name, data in drawn:
        path = os.path.join(folder, name)
        if args.check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(path)
            except OSError:
                stale.append(path)
            continue
        os.makedirs(folder, exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    if stale:
        print("not what " + tool + " draws:\n  " + "\n  ".join(stale), file=sys.stderr)
        return 1
    return 0


def main():
    return write_or_check(pictures(), "gen_tab_art.py")


if __name__ == "__main__":
    sys.exit(main())
