#!/usr/bin/env python3
"""Packs the rendered PNG sizes of the icon into one Windows .ico and writes the resource script
that makes it the executable's icon group 1.

    windows_icon.py --ico OUT.ico --rc OUT.rc PNG...

Each image goes into the .ico as PNG data, as Windows has read them since Vista; the output
depends only on the input bytes, so a rebuild gives the same file.
"""

import argparse
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"

# The .ico directory records a side of 256 as 0: the field is one byte.
LARGEST_SIDE = 256


def png_size(data, name):
    """Width and height from the PNG header; the image must be square 8-bit RGBA."""
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        sys.exit(f"windows_icon.py: {name} is not a PNG file")
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    if width != height or not 0 < width <= LARGEST_SIDE:
        sys.exit(f"windows_icon.py: {name} is {width} x {height}, not a square icon size")
    if depth != 8 or colour != 6:
        sys.exit(f"windows_icon.py: {name} is not 8-bit RGBA")
    return width


def pack(images):
    """The .ico bytes: the header, one directory entry per image, then the images in order."""
    header = struct.pack("<HHH", 0, 1, len(images))
    entries = b""
    offset = len(header) + 16 * len(images)
    for side, data in images:
        stored = side % LARGEST_SIDE
        # Colour count 0 and one plane at 32 bits per pixel: a true-colour image with alpha.
        entries += struct.pack("<BBBBHHII", stored, stored, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return header + entries + b"".join(data for _, data in images)


def resource_script(ico_path):
    # Forward slashes work in the resource compilers of both toolchains and need no escaping.
    path = ico_path.replace("\\", "/").replace('"', '""')
    return ("// The executable's icon: group 1, the seven sizes of the norla icon.\n"
            f'1 ICON "{path}"\n')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ico", required=True)
    parser.add_argument("--rc", required=True)
    parser.add_argument("pngs", nargs="+")
    args = parser.parse_args()

    images = []
    for name in args.pngs:
        with open(name, "rb") as png:
            data = png.read()
        images.append((png_size(data, name), data))
    # Smallest first, whatever the order of the arguments.
    images.sort(key=lambda image: image[0])
    sides = [side for side, _ in images]
    if len(set(sides)) != len(sides):
        sys.exit(f"windows_icon.py: one size given twice in {sides}")

    with open(args.ico, "wb") as ico:
        ico.write(pack(images))
    with open(args.rc, "w", encoding="utf-8", newline="\n") as rc:
        rc.write(resource_script(args.ico))


if __name__ == "__main__":
    main()
