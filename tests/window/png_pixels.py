#!/usr/bin/env python3
"""Checks pixels of an 8-bit RGB or RGBA PNG with the standard library alone.

png_pixels.py FILE WIDTH HEIGHT lit|dark X1 Y1 X2 Y2
fails unless the PNG has the given size and every pixel of the rectangle is lit (bright) or dark.
"""
import struct
import sys
import zlib


def decode(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise SystemExit(f"{path}: only 8-bit RGB or RGBA without interlace is read")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else up_left)
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(line)
        previous = line
    return width, height, channels, rows


def main():
    path, want_w, want_h, expect = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    x1, y1, x2, y2 = map(int, sys.argv[5:9])
    width, height, channels, rows = decode(path)
    if (width, height) != (want_w, want_h):
        raise SystemExit(f"{path}: {width}x{height}, expected {want_w}x{want_h}")
    wrong = []
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            brightness = sum(rows[y][x * channels:x * channels + 3]) / 3
            if (brightness > 127) != (expect == "lit"):
                wrong.append((x, y))
    if wrong:
        raise SystemExit(f"{path}: pixels not {expect}: {wrong[:10]}")


if __name__ == "__main__":
    main()
