"""A small drawing kit for the programs' PNG resources: Python's standard library only.

A Canvas holds RGBA pixels; shapes are filled with a colour or a gradient, with smooth
(supersampled) edges; save() writes a PNG. Coordinates are pixels, floats allowed, y down.

    from pngdraw import Canvas, RoundedRect, Circle, Stroke, Text, vertical_gradient
    c = Canvas(32, 32)
    c.fill(RoundedRect(0, 0, 32, 32, 6), vertical_gradient(0, 32, (18, 122, 138), (11, 42, 74)))
    c.fill(Stroke([(8, 16), (14, 22), (24, 10)], 3), WHITE)
    c.fill(Text("OK", 4, 4, 2), WHITE)
    c.save(path)

A shape is any object with bounds() -> (x0, y0, x1, y1) and contains(x, y) -> bool; shapes
combine with Union and Difference.
"""

import math
import struct
import zlib

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def rgba(colour):
    """(r, g, b) or (r, g, b, a), 0 to 255, as (r, g, b, a)."""
    return tuple(colour) if len(colour) == 4 else (*colour, 255)


def mix(a, b, t):
    """The colour t of the way from a to b (t from 0 to 1)."""
    a, b = rgba(a), rgba(b)
    t = min(1.0, max(0.0, t))
    return tuple(round(p + (q - p) * t) for p, q in zip(a, b))


def vertical_gradient(y0, y1, top, bottom):
    """A paint running from colour `top` at y0 to `bottom` at y1."""
    return lambda x, y: mix(top, bottom, (y - y0) / ((y1 - y0) or 1))


def horizontal_gradient(x0, x1, left, right):
    """A paint running from colour `left` at x0 to `right` at x1."""
    return lambda x, y: mix(left, right, (x - x0) / ((x1 - x0) or 1))


class Rect:
    def __init__(self, x, y, w, h):
        self.x0, self.y0, self.x1, self.y1 = x, y, x + w, y + h

    def bounds(self):
        return self.x0, self.y0, self.x1, self.y1

    def contains(self, x, y):
        return self.x0 <= x < self.x1 and self.y0 <= y < self.y1


class RoundedRect(Rect):
    def __init__(self, x, y, w, h, radius):
        super().__init__(x, y, w, h)
        self.r = min(radius, w / 2, h / 2)

    def contains(self, x, y):
        if not super().contains(x, y):
            return False
        cx = min(max(x, self.x0 + self.r), self.x1 - self.r)
        cy = min(max(y, self.y0 + self.r), self.y1 - self.r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= self.r**2


class Ellipse:
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry

    def bounds(self):
        return self.cx - self.rx, self.cy - self.ry, self.cx + self.rx, self.cy + self.ry

    def contains(self, x, y):
        return ((x - self.cx) / self.rx) ** 2 + ((y - self.cy) / self.ry) ** 2 <= 1


def Circle(cx, cy, r):
    return Ellipse(cx, cy, r, r)


class Polygon:
    """A closed polygon through `points` [(x, y), ...], filled by the even-odd rule."""

    def __init__(self, points):
        self.points = list(points)

    def bounds(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return min(xs), min(ys), max(xs), max(ys)

    def contains(self, x, y):
        inside = False
        n = len(self.points)
        for i in range(n):
            (xa, ya), (xb, yb) = self.points[i], self.points[(i + 1) % n]
            if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                inside = not inside
        return inside


class Stroke:
    """A line of `width` through `points`, with round ends and joins."""

    def __init__(self, points, width):
        self.points = list(points)
        self.half = width / 2

    def bounds(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return min(xs) - self.half, min(ys) - self.half, max(xs) + self.half, max(ys) + self.half

    def contains(self, x, y):
        for (xa, ya), (xb, yb) in zip(self.points, self.points[1:] or self.points):
            dx, dy = xb - xa, yb - ya
            length2 = dx * dx + dy * dy
            t = 0 if length2 == 0 else min(1, max(0, ((x - xa) * dx + (y - ya) * dy) / length2))
            if (x - xa - t * dx) ** 2 + (y - ya - t * dy) ** 2 <= self.half**2:
                return True
        return False


def Arc(cx, cy, r, start_degrees, end_degrees, width, steps=24):
    """A stroked circular arc, angles counter-clockwise from the +x axis (y down on screen)."""
    angles = [math.radians(start_degrees + (end_degrees - start_degrees) * i / steps) for i in range(steps + 1)]
    return Stroke([(cx + r * math.cos(a), cy - r * math.sin(a)) for a in angles], width)


class Union:
    def __init__(self, *shapes):
        self.shapes = shapes

    def bounds(self):
        b = [s.bounds() for s in self.shapes]
        return min(v[0] for v in b), min(v[1] for v in b), max(v[2] for v in b), max(v[3] for v in b)

    def contains(self, x, y):
        return any(s.contains(x, y) for s in self.shapes)


class Difference:
    """`shape` without `cut`."""

    def __init__(self, shape, cut):
        self.shape, self.cut = shape, cut

    def bounds(self):
        return self.shape.bounds()

    def contains(self, x, y):
        return self.shape.contains(x, y) and not self.cut.contains(x, y)


# A 5 x 7 pixel font: letters, digits and a few signs.
_GLYPHS = {
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 10001 01010 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "a": "00000 00000 01110 00001 01111 10001 01111", "b": "10000 10000 10110 11001 10001 10001 11110",
    "c": "00000 00000 01110 10000 10000 10001 01110", "d": "00001 00001 01101 10011 10001 10001 01111",
    "e": "00000 00000 01110 10001 11111 10000 01110", "f": "00110 01001 01000 11100 01000 01000 01000",
    "g": "00000 01111 10001 10001 01111 00001 01110", "h": "10000 10000 10110 11001 10001 10001 10001",
    "i": "00100 00000 01100 00100 00100 00100 01110", "j": "00010 00000 00110 00010 00010 10010 01100",
    "k": "10000 10000 10010 10100 11000 10100 10010", "l": "01100 00100 00100 00100 00100 00100 01110",
    "m": "00000 00000 11010 10101 10101 10001 10001", "n": "00000 00000 10110 11001 10001 10001 10001",
    "o": "00000 00000 01110 10001 10001 10001 01110", "p": "00000 00000 11110 10001 11110 10000 10000",
    "q": "00000 00000 01101 10011 01111 00001 00001", "r": "00000 00000 10110 11001 10000 10000 10000",
    "s": "00000 00000 01110 10000 01110 00001 11110", "t": "01000 01000 11100 01000 01000 01001 00110",
    "u": "00000 00000 10001 10001 10001 10011 01101", "v": "00000 00000 10001 10001 10001 01010 00100",
    "w": "00000 00000 10001 10001 10101 10101 01010", "x": "00000 00000 10001 01010 00100 01010 10001",
    "y": "00000 00000 10001 10001 01111 00001 01110", "z": "00000 00000 11111 00010 00100 01000 11111",
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11111 00010 00100 00010 00001 10001 01110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    " ": "00000 00000 00000 00000 00000 00000 00000", "-": "00000 00000 00000 11111 00000 00000 00000",
    ".": "00000 00000 00000 00000 00000 01100 01100", "/": "00001 00001 00010 00100 01000 10000 10000",
    "+": "00000 00100 00100 11111 00100 00100 00000", "?": "01110 10001 00001 00010 00100 00000 00100",
}


class Text:
    """`text` in the 5 x 7 font with its top-left corner at (x, y); each font pixel is
    `scale` pixels (so the text is 7 * scale high and 6 * scale wide per letter)."""

    def __init__(self, text, x, y, scale):
        self.rows = [_GLYPHS[ch].split() for ch in text]
        self.x, self.y, self.scale = x, y, scale

    @staticmethod
    def width(text, scale):
        return (6 * len(text) - 1) * scale

    def bounds(self):
        return self.x, self.y, self.x + self.width("x" * len(self.rows), self.scale), self.y + 7 * self.scale

    def contains(self, x, y):
        col = math.floor((x - self.x) / self.scale)
        row = math.floor((y - self.y) / self.scale)
        if row < 0 or row > 6 or col < 0:
            return False
        glyph, col = divmod(col, 6)
        return glyph < len(self.rows) and col < 5 and self.rows[glyph][row][col] == "1"


class Canvas:
    """width x height RGBA pixels, transparent at first. Each pixel on a shape's edge is
    sampled `samples` x `samples` times for smooth edges."""

    def __init__(self, width, height, samples=4):
        self.width, self.height, self.samples = width, height, samples
        self.pixels = bytearray(width * height * 4)

    def fill(self, shape, paint):
        """Paints `shape` with a colour or a paint function (x, y) -> colour over what is there."""
        x0, y0, x1, y1 = shape.bounds()
        n = self.samples
        offsets = [(i + 0.5) / n for i in range(n)]
        for py in range(max(0, math.floor(y0)), min(self.height, math.ceil(y1))):
            for px in range(max(0, math.floor(x0)), min(self.width, math.ceil(x1))):
                corners = (shape.contains(px + dx, py + dy) for dx in (offsets[0], offsets[-1])
                           for dy in (offsets[0], offsets[-1]))
                coverage = 1.0 if all(corners) else self._sampled(shape, px, py, offsets)
                if coverage > 0:
                    colour = rgba(paint(px + 0.5, py + 0.5) if callable(paint) else paint)
                    self._blend(px, py, colour, coverage)

    def _sampled(self, shape, px, py, offsets):
        hits = sum(shape.contains(px + dx, py + dy) for dx in offsets for dy in offsets)
        return hits / (len(offsets) ** 2)

    def _blend(self, px, py, colour, coverage):
        i = (py * self.width + px) * 4
        alpha = colour[3] / 255 * coverage
        below = self.pixels[i + 3] / 255
        out = alpha + below * (1 - alpha)
        if out <= 0:
            return
        for c in range(3):
            self.pixels[i + c] = round((colour[c] * alpha + self.pixels[i + c] * below * (1 - alpha)) / out)
        self.pixels[i + 3] = round(out * 255)

    def png(self):
        """The canvas as PNG file bytes (8-bit RGBA, no interlace)."""
        stride = self.width * 4
        raw = b"".join(b"\x00" + bytes(self.pixels[y * stride:(y + 1) * stride]) for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))

    def save(self, path):
        with open(path, "wb") as out:
            out.write(self.png())
