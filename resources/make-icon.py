#!/usr/bin/env python3
"""Draws resources/CoolFocus.ico: a window with an event log on the left and a
tool bar holding a focused combo box on the right.

One 32x32 image, 32 bits per pixel (BGRA with alpha) plus the 1-bit AND mask
that old shells use. Standard library only; the .ico is kept in the repository,
so the build never runs this.
"""

import pathlib
import struct
import sys

SIZE = 32
TRANSPARENT = (0, 0, 0, 0)

FRAME = (0x3A, 0x3A, 0x3A, 0xFF)
TITLE_LEFT = (0x1F, 0x4E, 0x9A)
TITLE_RIGHT = (0x4F, 0x8F, 0xD8)
CLOSE_BOX = (0xD9, 0x3B, 0x2F, 0xFF)
FACE = (0xF0, 0xF0, 0xF0, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF, 0xFF)
SHADOW = (0xA0, 0xA0, 0xA0, 0xFF)
TEXT = (0x50, 0x50, 0x50, 0xFF)
SELECTION = (0x33, 0x78, 0xD4, 0xFF)
BAND = (0xDC, 0xDC, 0xDC, 0xFF)
GRIP = (0x80, 0x80, 0x80, 0xFF)
FOCUS = (0x1A, 0x73, 0xE8, 0xFF)
ARROW = (0x20, 0x20, 0x20, 0xFF)


def new_canvas():
    return [[TRANSPARENT] * SIZE for _ in range(SIZE)]


def fill(canvas, left, top, right, bottom, colour):
    """Fills the rectangle with both corners inclusive."""
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            canvas[y][x] = colour


def outline(canvas, left, top, right, bottom, colour):
    fill(canvas, left, top, right, top, colour)
    fill(canvas, left, bottom, right, bottom, colour)
    fill(canvas, left, top, left, bottom, colour)
    fill(canvas, right, top, right, bottom, colour)


def draw(canvas):
    # The window: frame, gradient caption with a close box, grey face.
    outline(canvas, 1, 3, 30, 28, FRAME)
    for x in range(2, 30):
        t = (x - 2) / 27
        rgb = tuple(round(a + (b - a) * t) for a, b in zip(TITLE_LEFT, TITLE_RIGHT))
        fill(canvas, x, 4, x, 8, rgb + (0xFF,))
    fill(canvas, 25, 5, 28, 7, CLOSE_BOX)
    fill(canvas, 2, 9, 29, 27, FACE)

    # Left: the event log, one line selected.
    fill(canvas, 3, 10, 13, 26, WHITE)
    outline(canvas, 3, 10, 13, 26, SHADOW)
    for y, length in ((12, 7), (15, 5), (21, 6), (24, 4)):
        fill(canvas, 5, y, 5 + length - 1, y, TEXT)
    fill(canvas, 4, 17, 12, 19, SELECTION)
    fill(canvas, 5, 18, 10, 18, WHITE)

    # Right: the bar with its gripper and the focused combo box.
    fill(canvas, 15, 10, 28, 17, BAND)
    fill(canvas, 15, 17, 28, 17, SHADOW)
    for y in range(11, 17, 2):
        canvas[y][16] = GRIP
    fill(canvas, 18, 11, 28, 16, FOCUS)
    fill(canvas, 19, 12, 27, 15, WHITE)
    fill(canvas, 20, 13, 22, 13, TEXT)
    fill(canvas, 23, 12, 23, 15, SHADOW)
    fill(canvas, 24, 13, 26, 13, ARROW)
    canvas[14][25] = ARROW


def ico_bytes(canvas):
    """An .ico file holding the canvas: header, one entry, DIB (bottom-up)."""
    rows = list(reversed(canvas))
    xor = b"".join(bytes((b, g, r, a)) for row in rows for (r, g, b, a) in row)

    # AND mask: 1 marks a transparent pixel; rows padded to 32 bits.
    and_row_bytes = (SIZE + 31) // 32 * 4
    mask = bytearray()
    for row in rows:
        bits = bytearray(and_row_bytes)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits

    # Height counts the XOR and the AND image together.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + bytes(mask)

    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    target = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).with_name("CoolFocus.ico")
    canvas = new_canvas()
    draw(canvas)
    target.write_bytes(ico_bytes(canvas))


if __name__ == "__main__":
    main()
