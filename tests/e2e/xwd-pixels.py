#!/usr/bin/env python3
"""Pixels of an xwd dump as RRGGBB, one a line, in the order of the points.

    xwd-pixels.py FILE X Y [X Y]...

A point off the picture prints "outside". The window tests probe hundreds of
pixels of one dump: one process reads it once for all of them.
"""
import struct
import sys


def main(argv):
    if len(argv) < 2 or len(argv) % 2 != 0:
        print("usage: xwd-pixels.py FILE X Y [X Y]...", file=sys.stderr)
        return 2
    path = argv[1]
    try:
        points = [(int(argv[i]), int(argv[i + 1])) for i in range(2, len(argv), 2)]
    except ValueError:
        print("xwd-pixels: the points must be whole numbers", file=sys.stderr)
        return 2
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        print(f"xwd-pixels: {path}: {e.strerror}", file=sys.stderr)
        return 1
    # The header's fields are big-endian 32-bit words; the colour map (12
    # bytes an entry) follows it, then the rows of pixels.
    if len(data) < 100:
        print(f"xwd-pixels: {path}: not an xwd dump (a header of {len(data)} bytes)", file=sys.stderr)
        return 1
    fields = struct.unpack(">25I", data[:100])
    size, width, height, order, bpp, bpl, ncolors = (fields[0], fields[4], fields[5], fields[7],
                                                     fields[11], fields[12], fields[19])
    start = size + ncolors * 12
    out = []
    for x, y in points:
        at = start + y * bpl + x * 4
        if x < 0 or y < 0 or x >= width or y >= height or bpp != 32 or at + 4 > len(data):
            out.append("outside")
            continue
        b = data[at:at + 4]
        # LSBFirst (0): blue, green, red, pad; MSBFirst: pad, red, green, blue.
        rgb = (b[2], b[1], b[0]) if order == 0 else (b[1], b[2], b[3])
        out.append("%02x%02x%02x" % rgb)
    sys.stdout.write("".join(line + "\n" for line in out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
