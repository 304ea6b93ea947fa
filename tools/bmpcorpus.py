#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the small BMP files that seed the field-image fuzzer and that the
tests read back: every bit depth and compression the format knows, bottom-up
and top-down, with 40-, 108- and 124-byte headers, plus damaged ones.

Each valid file shows the same 7 x 5 picture: pixel (x, y), y counted from
the top, has colour PALETTE[(x + 3 * y) % n], n = 2 at 1 bit and 8 otherwise.

    tools/bmpcorpus.py tests/bmp
"""
import os
import struct
import sys

W, H = 7, 5
PALETTE = [0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFFFFF, 0x000000]


def index(x, y, n):
    return (x + 3 * y) % n


def colours(bpp):
    return 2 if bpp == 1 else 8


def rgb_row(y, bpp, masks):
    """One row of 16, 24 or 32-bit pixels, unpadded."""
    out = bytearray()
    for x in range(W):
        c = PALETTE[index(x, y, 8)]
        r, g, b = c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF
        if bpp == 24:
            out += bytes([b, g, r])
        elif bpp == 32:
            v = 0
            for mask, comp in zip(masks, (r, g, b, 0xFF)):
                if mask:
                    shift = (mask & -mask).bit_length() - 1
                    v |= (comp * (mask >> shift) // 255) << shift
            out += struct.pack('<I', v)
        else:  # 16
            v = 0
            for mask, comp in zip(masks[:3], (r, g, b)):
                shift = (mask & -mask).bit_length() - 1
                v |= (comp * (mask >> shift) // 255) << shift
            out += struct.pack('<H', v)
    return out


def index_row(y, bpp):
    n = colours(bpp)
    idx = [index(x, y, n) for x in range(W)]
    if bpp == 8:
        return bytearray(idx)
    per = 8 // bpp
    out = bytearray()
    for i in range(0, W, per):
        v = 0
        for k in range(per):
            v = v << bpp | (idx[i + k] if i + k < W else 0)
        out.append(v)
    return out


def rle_row(y, bpp):
    """A row as RLE: an encoded run, then the rest as one absolute run."""
    n = colours(bpp)
    idx = [index(x, y, n) for x in range(W)]
    out = bytearray()
    if bpp == 8:
        out += bytes([2, idx[0]]) if idx[0] == idx[1] else bytes([1, idx[0]])
        rest = idx[1:] if idx[0] != idx[1] else idx[2:]
        out += bytes([0, len(rest)]) + bytes(rest)
        if len(rest) % 2:
            out.append(0)
    else:  # 4 bits: a run of two alternating nibbles, then absolute
        out += bytes([2, idx[0] << 4 | idx[1]])
        rest = idx[2:]
        packed = bytearray()
        for i in range(0, len(rest), 2):
            packed.append(rest[i] << 4 | (rest[i + 1] if i + 1 < len(rest) else 0))
        out += bytes([0, len(rest)]) + packed
        if len(packed) % 2:
            out.append(0)
    return out + bytes([0, 0])


def bmp(bpp, compression='RGB', header=40, top_down=False, masks=None, rle_rows=None):
    codes = {'RGB': 0, 'RLE8': 1, 'RLE4': 2, 'BITFIELDS': 3}
    if masks is None:
        masks = (0x7C00, 0x03E0, 0x001F, 0) if bpp == 16 else (0xFF0000, 0xFF00, 0xFF, 0)
    rows = range(H) if top_down else range(H - 1, -1, -1)
    pixels = bytearray()
    if compression.startswith('RLE'):
        for y in (rle_rows if rle_rows is not None else rows):
            pixels += rle_row(y, bpp)
        pixels += bytes([0, 1])
    else:
        for y in rows:
            row = rgb_row(y, bpp, masks) if bpp > 8 else index_row(y, bpp)
            row += bytes(-len(row) % 4)
            pixels += row
    palette = b''
    if bpp <= 8:
        palette = b''.join(struct.pack('<I', PALETTE[i]) for i in range(colours(bpp)))
    info = struct.pack('<IiiHHIIiiII', header, W, -H if top_down else H, 1, bpp, codes[compression],
                       len(pixels), 2835, 2835, colours(bpp) if bpp <= 8 else 0, 0)
    extra = b''
    if header >= 108:
        info += struct.pack('<IIII', *masks) + b'BGRs' + bytes(36) + bytes(12)
        if header == 124:
            info += struct.pack('<IIII', 4, 0, 0, 0)
    elif compression == 'BITFIELDS':
        extra = struct.pack('<III', *masks[:3])
    offset = 14 + len(info) + len(extra) + len(palette)
    return b'BM' + struct.pack('<IHHI', offset + len(pixels), 0, 0, offset) + info + extra + palette + pixels


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else 'tests/bmp'
    os.makedirs(out, exist_ok=True)
    files = {}
    for bpp in (1, 4, 8, 16, 24, 32):
        files[f'rgb{bpp}.bmp'] = bmp(bpp)
    for bpp in (8, 24, 32):
        for header in (40, 108, 124):
            files[f'rgb{bpp}_h{header}_topdown.bmp'] = bmp(bpp, header=header, top_down=True)
    for bpp in (1, 4, 16):
        files[f'rgb{bpp}_topdown.bmp'] = bmp(bpp, top_down=True)
    files['rle8.bmp'] = bmp(8, 'RLE8')
    files['rle4.bmp'] = bmp(4, 'RLE4')
    files['bitfields16_565.bmp'] = bmp(16, 'BITFIELDS', masks=(0xF800, 0x07E0, 0x001F, 0))
    files['bitfields32.bmp'] = bmp(32, 'BITFIELDS')
    files['bitfields32_h108.bmp'] = bmp(32, 'BITFIELDS', header=108)
    files['bitfields32_h124_topdown.bmp'] = bmp(32, 'BITFIELDS', header=124, top_down=True)
    # Damaged: pixels missing. The RLE one codes only its bottom two rows.
    full = bmp(24)
    files['bad_truncated.bmp'] = full[:len(full) - 2 * 24]
    files['bad_rle8_short.bmp'] = bmp(8, 'RLE8', rle_rows=[H - 1, H - 2])
    files['bad_header_only.bmp'] = full[:54]
    files['bad_text.bmp'] = b'campo magnetico\n'
    huge = bytearray(full)
    huge[18:26] = struct.pack('<ii', 60000, 60000)
    files['bad_huge.bmp'] = bytes(huge)
    for name, data in sorted(files.items()):
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
