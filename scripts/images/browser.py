"""The browser's pictures: its icon 128 (an end mill), the button icons 145 (search), 146
(options), 147 (reset the tool data) and 148 (delete the checked tools), and the band 182
across the top of its main dialog."""

import math

from pngdraw import (WHITE, Canvas, Circle, Difference, Polygon, Rect, RoundedRect, Stroke, Arc, Text, Union,
                     horizontal_gradient, mix, vertical_gradient)

NAVY = (11, 42, 74)
TEAL = (18, 122, 138)
ACCENT = (240, 160, 48)
STEEL_LIGHT = (240, 242, 246)
STEEL_DARK = (128, 136, 150)
COATING_LIGHT = (250, 226, 150)
COATING_DARK = (176, 132, 40)
FLUTE = (96, 66, 14)
RED = (200, 48, 48)


class Turned:
    """`shape`, drawn in its own frame, turned by `degrees` (clockwise on screen) about its
    origin and moved to (x, y)."""

    def __init__(self, shape, x, y, degrees):
        self.shape, self.x, self.y = shape, x, y
        a = math.radians(degrees)
        self.cos, self.sin = math.cos(a), math.sin(a)

    def to_own(self, x, y):
        dx, dy = x - self.x, y - self.y
        return dx * self.cos + dy * self.sin, -dx * self.sin + dy * self.cos

    def bounds(self):
        x0, y0, x1, y1 = self.shape.bounds()
        corners = [(self.x + u * self.cos - v * self.sin, self.y + u * self.sin + v * self.cos)
                   for u in (x0, x1) for v in (y0, y1)]
        return (min(p[0] for p in corners), min(p[1] for p in corners), max(p[0] for p in corners),
                max(p[1] for p in corners))

    def contains(self, x, y):
        return self.shape.contains(*self.to_own(x, y))

    def paint(self, paint):
        """`paint` given in the shape's own frame, for the turned shape."""
        return lambda x, y: paint(*self.to_own(x, y))


def both(a, b):
    """The part of shape `a` that is also in `b`."""
    return Difference(a, Difference(a, b))


def end_mill(canvas, x, y, length, width, degrees, alpha=255):
    """A flat end mill `length` long and `width` thick: its shank end at (x, y), turned by
    `degrees` from pointing down; a polished shank, then the coated cutting part with its
    helical flutes, ending in a flat tip with a small corner chamfer."""
    w, half = width, width / 2
    shank_end = length * 0.48
    chamfer = w * 0.14

    def across(light, dark):
        return lambda u, v: (*mix(light, dark, (u + half * 0.4) / w if u > -half * 0.4 else 0), alpha)

    def place(shape):
        return Turned(shape, x, y, degrees)

    shank = place(Polygon([(-half + chamfer, 0), (half - chamfer, 0), (half, chamfer), (half, shank_end),
                           (-half, shank_end), (-half, chamfer)]))
    canvas.fill(shank, shank.paint(across(STEEL_LIGHT, STEEL_DARK)))
    body = Polygon([(-half, shank_end), (half, shank_end), (half, length - chamfer), (half - chamfer, length),
                    (-half + chamfer, length), (-half, length - chamfer)])
    cutting = place(body)
    canvas.fill(cutting, cutting.paint(across(COATING_LIGHT, COATING_DARK)))
    pitch = w * 0.75
    v = shank_end + pitch * 0.4
    while v < length + pitch:
        groove = place(both(body, Polygon([(-half, v), (half, v - pitch * 0.8), (half, v - pitch * 0.8 + w * 0.2),
                                           (-half, v + w * 0.2)])))
        canvas.fill(groove, (*FLUTE, alpha))
        v += pitch
    canvas.fill(place(Rect(-half, shank_end - w * 0.05, w, w * 0.1)), (*STEEL_DARK, alpha))


def icon(side=64):
    """An end mill, standing aslant on a milled surface and throwing off chips."""
    c = Canvas(side, side)
    s = side
    c.fill(RoundedRect(0, 0, s, s, s * 0.18), vertical_gradient(0, s, TEAL, NAVY))
    c.fill(Rect(s * 0.08, s * 0.77, s * 0.84, s * 0.05), (*WHITE, 110))
    for cx, cy, r in ((0.56, 0.7, 0.05), (0.68, 0.62, 0.04)):
        c.fill(Arc(s * cx, s * cy, s * r, 200, 20, max(1.0, s / 32)), COATING_LIGHT)
    end_mill(c, s * 0.7, s * 0.06, s * 0.8, s * 0.19, 28)
    return c


def magnifier(side=32):
    """Search: a magnifying glass."""
    c = Canvas(side, side)
    s = side
    cx, cy, r = s * 0.42, s * 0.42, s * 0.27
    c.fill(Stroke([(cx + r * 0.8, cy + r * 0.8), (s * 0.88, s * 0.88)], s * 0.16), NAVY)
    c.fill(Circle(cx, cy, r), (205, 230, 245))
    c.fill(Difference(Circle(cx, cy, r + s * 0.06), Circle(cx, cy, r)), TEAL)
    c.fill(Arc(cx, cy, r * 0.6, 100, 170, s * 0.05), WHITE)
    return c


def gear(side=32):
    """Options: a gear wheel."""
    c = Canvas(side, side)
    s = side
    cx = cy = s / 2
    teeth = []
    for k in range(8):
        a = 2 * math.pi * k / 8
        half = math.pi / 14
        outer, inner = s * 0.47, s * 0.3
        teeth.append(Polygon([(cx + inner * math.cos(a - half * 1.4), cy + inner * math.sin(a - half * 1.4)),
                              (cx + outer * math.cos(a - half), cy + outer * math.sin(a - half)),
                              (cx + outer * math.cos(a + half), cy + outer * math.sin(a + half)),
                              (cx + inner * math.cos(a + half * 1.4), cy + inner * math.sin(a + half * 1.4))]))
    wheel = Difference(Union(Circle(cx, cy, s * 0.34), *teeth), Circle(cx, cy, s * 0.13))
    c.fill(wheel, vertical_gradient(0, s, (120, 130, 145), (60, 68, 80)))
    return c


def reset(side=32):
    """Reset the tool data: an arrow running round, its head at the end of the turn."""
    c = Canvas(side, side)
    s = side
    cx = cy = s / 2
    r = s * 0.3
    start, end = 110, 400
    c.fill(Arc(cx, cy, r, start, end - 12, s * 0.12), TEAL)
    a = math.radians(end - 12)
    px, py = cx + r * math.cos(a), cy - r * math.sin(a)
    ahead = (-math.sin(a), -math.cos(a))  # the way the angle grows, on screen
    out = (math.cos(a), -math.sin(a))
    head, wing = s * 0.2, s * 0.15
    c.fill(Polygon([(px + ahead[0] * head, py + ahead[1] * head),
                    (px + out[0] * wing, py + out[1] * wing),
                    (px - out[0] * wing, py - out[1] * wing)]), TEAL)
    return c


def delete(side=32):
    """Delete the checked tools: a red cross."""
    c = Canvas(side, side)
    s = side
    c.fill(Stroke([(s * 0.22, s * 0.22), (s * 0.78, s * 0.78)], s * 0.16), RED)
    c.fill(Stroke([(s * 0.78, s * 0.22), (s * 0.22, s * 0.78)], s * 0.16), RED)
    return c


def band(width=4000, height=24):
    """A dark strip with the program's name at the left, an end mill lying behind it and its
    flutes' traces fading out to the right; drawn in band heights, so it looks alike however
    wide the dialog is."""
    c = Canvas(width, height, samples=2)
    h = height
    bar = max(2.0, h / 10)
    c.fill(Rect(0, 0, width, h), horizontal_gradient(0, h * 20, NAVY, TEAL))
    scale = 2
    top = (h - bar - 7 * scale) / 2
    name = "Cindral Velk"
    c.fill(Union(Text(name, h * 0.5, top, scale), Text(name, h * 0.5 + 1, top, scale)), WHITE)
    mill_x = h * 0.5 + Text.width(name, scale) + h
    mill_length = h * 5
    end_mill(c, mill_x, (h - bar) / 2, mill_length, (h - bar) * 0.5, -90, alpha=200)
    start, fade_length = mill_x + mill_length + h * 0.6, h * 12
    x = start
    while x < start + fade_length:
        fade = 1 - (x - start) / fade_length
        c.fill(Stroke([(x, h - bar), (x - h * 0.6, 0)], max(1.0, h / 8)), (*WHITE, round(60 * fade)))
        x += h * 0.6
    c.fill(Rect(0, h - bar, width, bar), ACCENT)
    return c


IMAGES = {
    "browser/gui/resources/icon128.png": icon,
    "browser/gui/resources/search145.png": magnifier,
    "browser/gui/resources/option146.png": gear,
    "browser/gui/resources/reset147.png": reset,
    "browser/gui/resources/delete148.png": delete,
    "browser/gui/resources/band182.png": band,
}
