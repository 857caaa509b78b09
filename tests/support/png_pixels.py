"""Reads an 8-bit RGB or RGBA PNG (what SDL_image writes) into rows of RGB triples."""
import struct
import zlib


def read_png(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB or RGBA PNGs without interlacing")
        elif tag == b"IDAT":
            idat += body
        elif tag == b"IEND":
            break
    step = 3 if kind == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - step] if x >= step else 0
            b = previous[x]
            c = previous[x - step] if x >= step else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, step, rows


def difference(png_a, png_b, tolerance):
    """The share of pixels whose channels differ by more than `tolerance`, and the size."""
    wa, ha, sa, ra = read_png(png_a)
    wb, hb, sb, rb = read_png(png_b)
    if (wa, ha) != (wb, hb):
        return 1.0, (wa, ha, wb, hb)
    off = 0
    for y in range(ha):
        a, b = ra[y], rb[y]
        for x in range(wa):
            i, j = x * sa, x * sb
            if (abs(a[i] - b[j]) > tolerance or abs(a[i + 1] - b[j + 1]) > tolerance
                    or abs(a[i + 2] - b[j + 2]) > tolerance):
                off += 1
    return off / float(wa * ha), (wa, ha)
