"""The tool detail dialog's dimension sketches 163, 164, 167-172 and 174-178: one end mill
drawn in clean lines (cutting part, a neck that widens into the shank), with the one
dimension of each sketch marked in red; 163, the general sketch, names the main ones."""

import math

from pngdraw import WHITE, Canvas, Difference, Ellipse, Polygon, Rect, Stroke, Text, Union

WIDTH, HEIGHT = 200, 420

OUTLINE = (52, 62, 74)
BODY = (222, 229, 236)
CUTTING = (196, 210, 224)
FLUTE = (120, 138, 156)
HINT = (150, 158, 166)
MARK = (204, 32, 32)
GENERAL = (40, 92, 160)

CX = 116  # the tool's axis
TIP = HEIGHT - 40  # y of the tip
SCALE = 1.0  # pixels per unit of height above the tip

# The tool, in pixels: heights above the tip, radii from the axis.
L = 336  # overall length
L1 = 212  # the neck ends (shoulder)
L2 = 100  # flute length
L3 = 70  # straight neck above the flutes
R_CUT = 26  # D / 2
R_NECK = 16  # D2 / 2
R_SHANK = 32  # D1 / 2
CORNER = 8  # R
NECK_RADIUS = 10  # R1


def y_of(height):
    return TIP - height * SCALE


def outline(tip_radius=R_CUT, flute_top_radius=R_CUT, neck_top_radius=R_NECK):
    """The right half of the tool's section from the tip up, as (radius, height) points."""
    points = []
    # The corner radius at the tip, a quarter circle.
    for i in range(9):
        a = math.radians(270 + 90 * i / 8)
        points.append((tip_radius - CORNER + CORNER * math.cos(a), CORNER + CORNER * math.sin(a)))
    points.append((flute_top_radius, L2))
    points.append((R_NECK, L2 + 4))
    neck_start = L2 + L3
    # The neck's upper end turns with the neck radius into the line out to the shank.
    turn = math.atan2(R_SHANK - neck_top_radius, L1 - neck_start)
    for i in range(7):
        t = turn * i / 6
        points.append((neck_top_radius + NECK_RADIUS * (1 - math.cos(t)), neck_start + NECK_RADIUS * math.sin(t)))
    points.append((R_SHANK, L1))
    points.append((R_SHANK, L - 4))
    points.append((R_SHANK - 4, L))
    return points


def section(points):
    """The whole section as screen points: right half up, left half down."""
    right = [(CX + r, y_of(h)) for r, h in points]
    left = [(CX - r, y_of(h)) for r, h in reversed(points)]
    return right + left


def arrow_head(tip, towards, size=7):
    """A filled arrow head at `tip`, pointing away from `towards`."""
    dx, dy = tip[0] - towards[0], tip[1] - towards[1]
    length = math.hypot(dx, dy) or 1
    ux, uy = dx / length, dy / length
    base = (tip[0] - ux * size, tip[1] - uy * size)
    return Polygon([tip, (base[0] - uy * size * 0.4, base[1] + ux * size * 0.4),
                    (base[0] + uy * size * 0.4, base[1] - ux * size * 0.4)])


def theta(x, y, scale):
    """The letter theta in the size of the 5 x 7 font at `scale`."""
    w, h = 5 * scale, 7 * scale
    ring = Difference(Ellipse(x + w / 2, y + h / 2, w / 2, h / 2),
                      Ellipse(x + w / 2, y + h / 2, w / 2 - scale, h / 2 - scale))
    return Union(ring, Rect(x + scale, y + h / 2 - scale / 2, w - 2 * scale, scale))


def label(text, x, y, scale=2):
    """`text` with its top-left at (x, y); the letter "@" stands for theta."""
    shapes = []
    for i, ch in enumerate(text):
        gx = x + 6 * scale * i
        shapes.append(theta(gx, y, scale) if ch == "@" else Text(ch, gx, y, scale))
    return Union(*shapes)


def label_width(text, scale=2):
    return Text.width(text, scale)


class Sketch:
    def __init__(self, **shape):
        self.canvas = Canvas(WIDTH, HEIGHT)
        self.shape = shape
        self.points = outline(**shape)

    def radius_at(self, height):
        """The cutting part's radius at `height` (the flutes may taper)."""
        tip = self.shape.get("tip_radius", R_CUT)
        top = self.shape.get("flute_top_radius", R_CUT)
        return tip + (top - tip) * height / L2

    def draw_tool(self):
        c = self.canvas
        c.fill(Rect(0, 0, WIDTH, HEIGHT), WHITE)
        outline_points = section(self.points)
        c.fill(Polygon(outline_points), BODY)
        # The cutting part is shaded and carries the flutes, helix lines across its face.
        c.fill(Polygon(section([p for p in self.points if p[1] <= L2])), CUTTING)
        low, high, rise = CORNER, L2 - 2, 30
        for h0 in range(low - rise, high, 16):
            t0, t1 = max(0.0, (low - h0) / rise), min(1.0, (high - h0) / rise)
            if t1 <= t0:
                continue
            ends = []
            for t in (t0, t1):
                r = self.radius_at(h0 + rise * t) - 1
                ends.append((CX - r + 2 * r * t, y_of(h0 + rise * t)))
            c.fill(Stroke(ends, 1.2), FLUTE)
        for a, b in zip(outline_points, outline_points[1:] + outline_points[:1]):
            c.fill(Stroke([a, b], 1.6), OUTLINE)
        # The axis, dashed.
        y = y_of(L) - 8
        while y < TIP + 8:
            c.fill(Stroke([(CX, y), (CX, min(y + 10, TIP + 8))], 0.8), HINT)
            y += 14
        return self

    def extension(self, start, end):
        self.canvas.fill(Stroke([start, end], 0.8), HINT)

    def vertical(self, h0, h1, x, text, colour=MARK):
        """A length from height h0 to h1, measured at x, named at its left."""
        y0, y1 = y_of(h0), y_of(h1)
        self.extension((CX - 6, y0), (x - 5, y0))
        self.extension((CX - 6, y1), (x - 5, y1))
        c = self.canvas
        c.fill(Stroke([(x, y0), (x, y1)], 1.4), colour)
        c.fill(arrow_head((x, y0), (x, y1)), colour)
        c.fill(arrow_head((x, y1), (x, y0)), colour)
        # The name breaks the line at its middle.
        width = label_width(text)
        middle = (y0 + y1) / 2
        c.fill(Rect(x - width / 2 - 2, middle - 9, width + 4, 18), WHITE)
        c.fill(label(text, x - width / 2, middle - 7), colour)

    def horizontal(self, radius, h, text, colour=MARK, below=False):
        """A diameter at height h, named beside the tool (or below it)."""
        c = self.canvas
        y = y_of(h) + (16 if below else 0)
        if below:
            self.extension((CX - radius, y_of(h) + 2), (CX - radius, y + 5))
            self.extension((CX + radius, y_of(h) + 2), (CX + radius, y + 5))
        c.fill(Stroke([(CX - radius, y), (CX + radius, y)], 1.4), colour)
        c.fill(arrow_head((CX - radius, y), (CX, y)), colour)
        c.fill(arrow_head((CX + radius, y), (CX, y)), colour)
        if below:
            c.fill(label(text, CX - label_width(text) / 2, y + 5), colour)
        else:
            c.fill(Stroke([(CX + radius, y), (CX + R_SHANK + 14, y)], 1.0), colour)
            c.fill(label(text, CX + R_SHANK + 16, y - 7), colour)

    def leader(self, point, text, colour=MARK):
        """A radius: an arrow from the name at the right to `point`."""
        c = self.canvas
        corner = (CX + R_SHANK + 14, point[1] - 22)
        c.fill(Stroke([corner, point], 1.2), colour)
        c.fill(arrow_head(point, corner), colour)
        c.fill(label(text, corner[0] + 2, corner[1] - 16), colour)

    def angle(self, vertex, direction_degrees, text, colour=MARK, length=64):
        """An angle at `vertex` between the vertical through it and a line `direction_degrees`
        from the vertical (to the right, upward)."""
        c = self.canvas
        a = math.radians(direction_degrees)
        end = (vertex[0] + length * math.sin(a), vertex[1] - length * math.cos(a))
        c.fill(Stroke([vertex, (vertex[0], vertex[1] - length)], 1.0), colour)
        c.fill(Stroke([vertex, end], 1.0), colour)
        radius = length * 0.75
        steps = 12
        arc = [(vertex[0] + radius * math.sin(a * i / steps), vertex[1] - radius * math.cos(a * i / steps))
               for i in range(steps + 1)]
        c.fill(Stroke(arc, 1.4), colour)
        mid = math.radians(direction_degrees / 2)
        c.fill(label(text, vertex[0] + (radius + 8) * math.sin(mid) + 2, vertex[1] - (radius + 8) * math.cos(mid) - 7),
               colour)


def general():
    s = Sketch().draw_tool()
    s.vertical(0, L2, 66, "L2", GENERAL)
    s.vertical(0, L1, 42, "L1", GENERAL)
    s.vertical(0, L, 18, "L", GENERAL)
    s.horizontal(R_CUT, 0, "D", GENERAL, below=True)
    s.horizontal(R_SHANK, 280, "D1", GENERAL)
    return s.canvas


def diameter():
    s = Sketch().draw_tool()
    s.horizontal(R_CUT, 0, "D", below=True)
    return s.canvas


def corner_radius():
    s = Sketch().draw_tool()
    a = math.radians(315)
    s.leader((CX + R_CUT - CORNER + CORNER * math.cos(a), y_of(CORNER + CORNER * math.sin(a))), "R")
    return s.canvas


def taper_angle():
    s = Sketch(tip_radius=12, flute_top_radius=R_CUT).draw_tool()
    vertex = (CX + 12, y_of(CORNER))
    s.angle(vertex, math.degrees(math.atan2(R_CUT - 12, L2 - CORNER)), "@", length=100)
    return s.canvas


def flute_length():
    s = Sketch().draw_tool()
    s.vertical(0, L2, 64, "L2")
    return s.canvas


def shoulder_length():
    s = Sketch().draw_tool()
    s.vertical(0, L1, 64, "L1")
    return s.canvas


def overall_length():
    s = Sketch().draw_tool()
    s.vertical(0, L, 64, "L")
    return s.canvas


def shank_diameter():
    s = Sketch().draw_tool()
    s.horizontal(R_SHANK, 280, "D1")
    return s.canvas


def neck_diameter():
    s = Sketch().draw_tool()
    s.horizontal(R_NECK, L2 + 36, "D2")
    return s.canvas


def neck_length():
    s = Sketch().draw_tool()
    s.vertical(L2, L2 + L3, 64, "L3")
    return s.canvas


def neck_angle():
    s = Sketch().draw_tool()
    neck_start = L2 + L3
    vertex = (CX + R_NECK, y_of(neck_start))
    s.angle(vertex, math.degrees(math.atan2(R_SHANK - R_NECK, L1 - neck_start)), "@1", length=80)
    return s.canvas


def neck_radius():
    s = Sketch().draw_tool()
    neck_start = L2 + L3
    s.leader((CX + R_NECK + 1, y_of(neck_start - 3)), "R1")
    return s.canvas


def neck_taper_angle():
    s = Sketch(neck_top_radius=24).draw_tool()
    vertex = (CX + R_NECK, y_of(L2 + 4))
    s.angle(vertex, math.degrees(math.atan2(24 - R_NECK, L3 - 4)), "@2", length=90)
    return s.canvas


IMAGES = {
    "browser/resources/sketch163.png": general,
    "browser/resources/sketch164.png": diameter,
    "browser/resources/sketch167.png": shank_diameter,
    "browser/resources/sketch168.png": neck_diameter,
    "browser/resources/sketch169.png": overall_length,
    "browser/resources/sketch170.png": shoulder_length,
    "browser/resources/sketch171.png": flute_length,
    "browser/resources/sketch172.png": neck_length,
    "browser/resources/sketch174.png": neck_radius,
    "browser/resources/sketch175.png": neck_angle,
    "browser/resources/sketch176.png": neck_taper_angle,
    "browser/resources/sketch177.png": corner_radius,
    "browser/resources/sketch178.png": taper_angle,
}
