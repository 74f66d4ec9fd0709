"""The connection checker's pictures: its icon 128 and the band 132 across its dialog."""

from pngdraw import (WHITE, Canvas, Circle, Ellipse, Rect, RoundedRect, Stroke, Arc, Text, Union,
                     horizontal_gradient, mix, vertical_gradient)

NAVY = (11, 42, 74)
TEAL = (18, 122, 138)
ACCENT = (240, 160, 48)
CHECK_GREEN = (46, 160, 67)


def cylinder(canvas, x, y, w, h):
    """A database: a cylinder of stacked disks, w wide and h high, its top-left at (x, y)."""
    lid = w * 0.28
    body = Union(Rect(x, y + lid / 2, w, h - lid), Ellipse(x + w / 2, y + h - lid / 2, w / 2, lid / 2))
    canvas.fill(body, horizontal_gradient(x, x + w, (220, 232, 245), (150, 180, 210)))
    for band in (1, 2):
        by = y + lid / 2 + (h - lid) * band / 3
        canvas.fill(Arc(x + w / 2, by - lid / 2, w / 2, 180, 360, max(1.0, w / 24)), (70, 100, 140))
    canvas.fill(Ellipse(x + w / 2, y + lid / 2, w / 2, lid / 2), (232, 240, 250))


def icon(side=64):
    """A catalogue server with a check mark."""
    c = Canvas(side, side)
    s = side
    c.fill(RoundedRect(0, 0, s, s, s * 0.18), vertical_gradient(0, s, TEAL, NAVY))
    cylinder(c, s * 0.16, s * 0.12, s * 0.5, s * 0.66)
    r = s * 0.23
    cx = cy = s - r - s * 0.05
    c.fill(Circle(cx, cy, r + s / 40), WHITE)
    c.fill(Circle(cx, cy, r), CHECK_GREEN)
    c.fill(Stroke([(cx - r * 0.5, cy), (cx - r * 0.1, cy + r * 0.42), (cx + r * 0.55, cy - r * 0.4)], s / 12), WHITE)
    return c


def band(width=1800, height=24):
    """A dark strip with the product's name at the left and the flutes of a cutter fading out
    to the right; drawn in band heights, so it looks alike whatever part a dialog shows."""
    c = Canvas(width, height)
    h = height
    c.fill(Rect(0, 0, width, h), horizontal_gradient(0, h * 16, NAVY, TEAL))
    start, fade_length = h * 7, h * 10
    x = start
    while x < start + fade_length:
        fade = 1 - (x - start) / fade_length
        c.fill(Stroke([(x, h), (x - h * 0.8, 0)], max(1.0, h / 7)), (*WHITE, round(60 * fade)))
        x += h * 0.7
    bar = max(2.0, h / 10)
    c.fill(Rect(0, h - bar, width, bar), ACCENT)
    scale = 2
    top = (h - bar - 7 * scale) / 2
    c.fill(Union(Text("Cindral", h * 0.5, top, scale), Text("Cindral", h * 0.5 + 1, top, scale)), WHITE)
    return c


IMAGES = {
    "checker/resources/icon128.png": icon,
    "checker/resources/band132.png": band,
}
