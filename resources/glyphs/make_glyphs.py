#!/usr/bin/env python3
"""Draws the built-in glyph bitmaps as 24-bit BMP files next to this script, the pictures of
the library's message dialogs as PNG files with an alpha channel in ../dialogs, and the
program's icon in ../icons.

Each glyph is pixel art, one character per pixel, coloured through a palette. '.' is the
transparency key (magenta): a transparent glyph keeps it in its bottom-left pixel, where the
bitmap takes its transparent colour from. The dialog pictures are larger and smooth: they are
built from shapes, each pixel covered in part by a shape taking its colour in part. The pictures
are committed; run this again only after changing one of them.
"""

import math
import pathlib
import struct
import zlib

KEY = '.'

BASE = {
    KEY: (0xFF, 0x00, 0xFF),
    '#': (0x00, 0x00, 0x00),
    'd': (0x40, 0x40, 0x40),
    'g': (0x80, 0x80, 0x80),
    'l': (0xC0, 0xC0, 0xC0),
    'w': (0xFF, 0xFF, 0xFF),
    'b': (0x1E, 0x5A, 0xC8),
    's': (0xA8, 0xD8, 0xF8),
    'G': (0x20, 0xA0, 0x20),
    'D': (0x00, 0x60, 0x00),
    'r': (0xE0, 0x30, 0x30),
    'p': (0xF4, 0xA0, 0xB0),
    'y': (0xFF, 0xD8, 0x30),
    'n': (0x7A, 0x4A, 0x20),
}

GREY = BASE['g']
WHITE = BASE['w']
PALE = BASE['l']

# Art of the marker glyphs uses 'o' for outlines and 't' (text), 'f' (fill), 'h' (highlight),
# 'x' (extra) for content; the empty variant of a marker is the same art with greyed colours.
FILLED = {'o': BASE['#'], 't': BASE['d'], 'f': BASE['s'], 'h': BASE['y'], 'x': BASE['G']}
EMPTY = {'o': GREY, 't': WHITE, 'f': WHITE, 'h': WHITE, 'x': WHITE, 'l': WHITE, 'd': PALE}
LABEL = {'t': BASE['b'], 'x': BASE['G'], 'h': BASE['y']}
LABEL_EMPTY = {'t': PALE, 'x': PALE, 'h': PALE}


def sunken_box(interior):
    """An 11 x 11 check box: grey and black top-left edges, light grey and white bottom-right."""
    return (["ggggggggggw", "g########lw"]
            + ["g#" + line.replace(KEY, 'w') + "lw" for line in interior]
            + ["glllllllllw", "wwwwwwwwwww"])


NO_CHECK = ["......."] * 7
CHECK = [
    ".......",
    ".....#.",
    "....##.",
    ".#.##..",
    ".####..",
    "..##...",
    "..#....",
]

SORT_UP = [
    "...........",
    "...........",
    "...........",
    ".....d.....",
    "....ddd....",
    "...ddddd...",
    "..ddddddd..",
    ".ddddddddd.",
    "...........",
    "...........",
    "...........",
]

MEMO_PAGE = [
    "....oooooo......",
    "....owwwwoo.....",
    "....owttwowo....",
    "....owwwwoooo...",
    "....owtttttwo...",
    "....owwwwwwwo...",
    "....owtttttwo...",
    "....owwwwwwwo...",
    "....owtttttwo...",
    "....owwwwwwwo...",
    "....ooooooooo...",
]

MEMO_EDIT = [
    "ooooooooooooooo.",
    "owwwwwwwwwwwolo.",
    "owttttttttwwodo.",
    "owwwwwwwwwwwodo.",
    "owtttttttwwwolo.",
    "owwwwwwwwwwwolo.",
    "owttttttttwwolo.",
    "owwwwwwwwwwwolo.",
    "owttttwwwwwwolo.",
    "ooooooooooooooo.",
    "................",
]

MEMO_LABEL = [
    "................",
    "................",
    "...t............",
    "..t.t..t........",
    ".t...t.t........",
    ".t...t.ttt...ttt",
    ".ttttt.t..t.t...",
    ".t...t.t..t.t...",
    ".t...t.ttt...ttt",
    "................",
    "................",
]

PICTURE_FRAME = [
    ".oooooooooooooo.",
    ".offffffffffffo.",
    ".offfffffffhhfo.",
    ".offfffffffhhfo.",
    ".offfxffffffffo.",
    ".offxxxffffxffo.",
    ".ofxxxxxffxxxfo.",
    ".oxxxxxxxxxxxxo.",
    ".oxxxxxxxxxxxxo.",
    ".oooooooooooooo.",
    "................",
]

PICTURE_CAMERA = [
    "................",
    "....oooo........",
    ".oooooooooooooo.",
    ".olllloooollhlo.",
    ".ollloffffolllo.",
    ".olllofhffolllo.",
    ".ollloffffolllo.",
    ".ollloffffolllo.",
    ".olllloooollllo.",
    ".oooooooooooooo.",
    "................",
]

PICTURE_LABEL = [
    "................",
    "..........hh....",
    ".........hhhh...",
    ".........hhhh...",
    "..........hh....",
    "....x...........",
    "...xxx.....x....",
    "..xxxxx...xxx...",
    ".xxxxxxx.xxxxx..",
    "xxxxxxxxxxxxxxxx",
    "................",
]

TITLE_SUM = [
    "......",
    "......",
    "bbbbb.",
    ".b....",
    "..b...",
    "...b..",
    "..b...",
    ".b....",
    "bbbbb.",
    "......",
    "......",
]

TITLE_FILTERED = [
    "......",
    "......",
    "bbbbbb",
    ".bbbb.",
    "..bb..",
    "..bb..",
    "..bb..",
    "..bb..",
    "......",
    "......",
    "......",
]

INDIC_BROWSE = [
    "......",
    "......",
    ".#....",
    ".##...",
    ".###..",
    ".####.",
    ".###..",
    ".##...",
    ".#....",
    "......",
    "......",
]

INDIC_EDIT = [
    "......",
    "....#.",
    "...#y#",
    "...#y#",
    "..#y#.",
    "..#y#.",
    ".#y#..",
    ".#y#..",
    ".##...",
    ".#....",
    "......",
]

INDIC_INSERT = [
    "......",
    "......",
    "......",
    "..#...",
    "#.#.#.",
    ".###..",
    "#.#.#.",
    "..#...",
    "......",
    "......",
    "......",
]

INDIC_READONLY = [
    "......",
    "......",
    "..##..",
    ".#..#.",
    ".#..#.",
    "######",
    "##ww##",
    "##ww##",
    "######",
    "......",
    "......",
]

INDIC_SELECTED = [
    "......",
    "......",
    "......",
    "......",
    "..##..",
    ".####.",
    ".####.",
    "..##..",
    "......",
    "......",
    "......",
]

INDIC_SELACTIVE = [
    "......",
    ".#....",
    ".##...",
    ".###..",
    ".##...",
    ".#....",
    "......",
    "..##..",
    ".####.",
    "..##..",
    "......",
]

FILTER_BUTTON = [
    "............",
    "ooooooo.....",
    "offfffo.....",
    ".offfo......",
    "..ofo.......",
    "..ofo..#####",
    "..ofo...###.",
    "..ofo....#..",
    "..ooo.......",
    "............",
]
FILTER_OFF = {'o': BASE['d'], 'f': WHITE}
FILTER_ON = {'o': BASE['#'], 'f': BASE['b']}

FILTER_BAR = [
    "........",
    "#######.",
    ".#sss#..",
    "..#s#...",
    "..#s#...",
    "..#s#...",
    "..###...",
    "........",
]

FILTER_BAR_CLEAR = [
    "........",
    ".rr..rr.",
    "..rrrr..",
    "...rr...",
    "...rr...",
    "..rrrr..",
    ".rr..rr.",
    "........",
]

BTN_ADD = [
    "............",
    "....DDDD....",
    "....DGGD....",
    "....DGGD....",
    ".DDDDGGDDDD.",
    ".DGGGGGGGGD.",
    ".DGGGGGGGGD.",
    ".DDDDGGDDDD.",
    "....DGGD....",
    "....DGGD....",
    "....DDDD....",
    "............",
]

BTN_INSERT = [
    "..DDD.......",
    "..DGD.......",
    "DDDGDDD.....",
    "DGGGGGD.....",
    "DDDGDDD.....",
    "..DGD.......",
    "..DDD.......",
    "............",
    ".##########.",
    ".#yyyyyyyy#.",
    ".##########.",
    "............",
]

BTN_FORMAT = [
    ".....b......",
    "....b.b.....",
    "....b.b.....",
    "...b...b....",
    "...bbbbb....",
    "..b.....b...",
    "..b.....b...",
    "............",
    ".rrrrrrrrrr.",
    ".rrrrrrrrrr.",
]

BTN_EDIT_WINDOW = [
    "############",
    "#bbbbbbbbbb#",
    "############",
    "#wwwwwwwwww#",
    "#wddddddddw#",
    "#wwwwwwwwww#",
    "#wdddddwwww#",
    "#wwwwwwwwww#",
    "############",
    "............",
]

BTN_SEEK = [
    "................",
    "....#####.......",
    "...##sss##......",
    "..#swwssss#.....",
    ".##swsssss##....",
    ".#swsssssss#....",
    ".#sssssssss#....",
    ".#sssssssss#....",
    ".##sssssss##....",
    "..#sssssss#.....",
    "...##sss##nn....",
    "....#####.nnn...",
    "...........nnn..",
    "............nnn.",
    ".............nnn",
    "..............n.",
]

BTN_ERASE = [
    "................",
    "................",
    ".........##.....",
    "........#pp#....",
    ".......#pppp#...",
    "......#pppppp#..",
    ".....#pppppp#...",
    "....##ppppp#....",
    "...#ww#ppp#.....",
    "..#wwww#p#......",
    ".#wwwwww#.......",
    "..#wwww#........",
    "...#ww#.........",
    "....##..........",
    "..gggggggggggg..",
    "................",
]

LOOKUP_DETAIL = [
    "############",
    "#bbbbbbbbbb#",
    "############",
    "#llllllllll#",
    "#lddlwwwwww#",
    "#llllllllll#",
    "#lddlwwwwww#",
    "#llllllllll#",
    "#lddlwwwwww#",
    "#llllllllll#",
    "############",
    "............",
]

LOOKUP_SELECT = [
    "...#########",
    "...#wwwwwww#",
    "...#wddddww#",
    "...#wwwwwww#",
    "#..#bbbbbbb#",
    "##.#bwwwwbb#",
    "#..#bbbbbbb#",
    "...#wwwwwww#",
    "...#wdddwww#",
    "...#wwwwwww#",
    "...#########",
    "............",
]

# In glyph-index order: resource name, size, transparent, art, palette overrides.
GLYPHS = [
    ("VDBMARKUP", (11, 11), True, SORT_UP, {}),
    ("VDBMARKDOWN", (11, 11), True, SORT_UP[::-1], {}),
    ("VDBCHECKEMPTY", (11, 11), False, sunken_box(NO_CHECK), {}),
    ("VDBCHECKED", (11, 11), False, sunken_box(CHECK), {}),
    ("VDBMEMOEMPTY1", (16, 11), True, MEMO_PAGE, EMPTY),
    ("VDBMEMOEMPTY2", (16, 11), True, MEMO_EDIT, EMPTY),
    ("VDBMEMOEMPTY3", (16, 11), True, MEMO_LABEL, LABEL_EMPTY),
    ("VDBMEMO1", (16, 11), True, MEMO_PAGE, FILLED),
    ("VDBMEMO2", (16, 11), True, MEMO_EDIT, FILLED),
    ("VDBMEMO3", (16, 11), True, MEMO_LABEL, LABEL),
    ("VDBPICTUREEMPTY1", (16, 11), True, PICTURE_FRAME, EMPTY),
    ("VDBPICTUREEMPTY2", (16, 11), True, PICTURE_CAMERA, EMPTY),
    ("VDBPICTUREEMPTY3", (16, 11), True, PICTURE_LABEL, LABEL_EMPTY),
    ("VDBPICTURE1", (16, 11), True, PICTURE_FRAME, FILLED),
    ("VDBPICTURE2", (16, 11), True, PICTURE_CAMERA, FILLED),
    ("VDBPICTURE3", (16, 11), True, PICTURE_LABEL, LABEL),
    ("VDBTITLEEXSUM", (6, 11), True, TITLE_SUM, {}),
    ("VDBTITLEEXFILTERED", (6, 11), True, TITLE_FILTERED, {}),
    ("VDBINDICBROWSE", (6, 11), True, INDIC_BROWSE, {}),
    ("VDBINDICEDIT", (6, 11), True, INDIC_EDIT, {}),
    ("VDBINDICINSERT", (6, 11), True, INDIC_INSERT, {}),
    ("VDBINDICREADONLY", (6, 11), True, INDIC_READONLY, {}),
    ("VDBINDICSELECTED", (6, 11), True, INDIC_SELECTED, {}),
    ("VDBINDICSELACTIVE", (6, 11), True, INDIC_SELACTIVE, {}),
    ("VDBFILTERBTN", (12, 10), True, FILTER_BUTTON, FILTER_OFF),
    ("VDBFILTERBTNA", (12, 10), True, FILTER_BUTTON, FILTER_ON),
    ("VDBFILTERBAR", (8, 8), True, FILTER_BAR, {}),
    ("VDBFILTERBARC", (8, 8), True, FILTER_BAR_CLEAR, {}),
    ("VBTNCBADD12", (12, 12), True, BTN_ADD, {}),
    ("VBTNCBINS12", (12, 12), True, BTN_INSERT, {}),
    ("VBTNFORMAT10", (12, 10), True, BTN_FORMAT, {}),
    ("VBTNEDITWIN10", (12, 10), True, BTN_EDIT_WINDOW, {}),
    ("VBTNSEEK16", (16, 16), True, BTN_SEEK, {}),
    ("VBTNERASE16", (16, 16), True, BTN_ERASE, {}),
    ("VDBLOOKUPDETAIL12", (12, 12), True, LOOKUP_DETAIL, {}),
    ("VDBLOOKUPSELECT12", (12, 12), True, LOOKUP_SELECT, {}),
]


def check(name, size, transparent, art):
    width, height = size
    if len(art) != height or any(len(line) != width for line in art):
        raise ValueError(f"{name}: art is not {width} x {height}")
    if transparent and art[-1][0] != KEY:
        raise ValueError(f"{name}: the bottom-left pixel must be the key colour")
    if not transparent and any(KEY in line for line in art):
        raise ValueError(f"{name}: an opaque glyph must not use the key colour")


def bmp(art, palette):
    """A bottom-up 24-bit BMP with rows padded to four bytes."""
    width, height = len(art[0]), len(art)
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for line in reversed(art):
        row = bytearray()
        for char in line:
            red, green, blue = palette[char]
            row += bytes((blue, green, red))
        pixels += row + bytes(stride - len(row))
    file_header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info_header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels),
                              2835, 2835, 0, 0)
    return file_header + info_header + bytes(pixels)


# ---- The dialog pictures: layers of shapes, each an inside test on a point of the picture.

SAMPLES = 4  # per pixel and axis, for the smooth edges


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_outer, r_inner):
    return lambda x, y: r_inner * r_inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r_outer * r_outer


def bar(ax, ay, bx, by, width):
    """A stroke from a to b with round ends."""
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= (width / 2) ** 2
    return inside


def polyline(points, width):
    bars = [bar(*a, *b, width) for a, b in zip(points, points[1:])]
    return lambda x, y: any(inside(x, y) for inside in bars)


def arc(cx, cy, r, width, start, end):
    """A stroke along a circle from angle start to end (degrees, clockwise from three o'clock)."""
    def inside(x, y):
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        if not (start <= angle <= end or start <= angle + 360 <= end):
            return False
        return abs(math.hypot(x - cx, y - cy) - r) <= width / 2
    return inside


def rounded_triangle(points, radius):
    """A triangle whose corners are rounded by radius."""
    edges = list(zip(points, points[1:] + points[:1]))

    def inside_polygon(x, y):
        sign = None
        for (ax, ay), (bx, by) in edges:
            cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax)
            if sign is None:
                sign = cross >= 0
            elif (cross >= 0) != sign:
                return False
        return True
    strokes = [bar(*a, *b, 2 * radius) for a, b in edges]
    return lambda x, y: inside_polygon(x, y) or any(inside(x, y) for inside in strokes)


def shade(colour, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in colour)


def vertical_gradient(top, bottom, height):
    return lambda x, y: tuple(round(t + (b - t) * y / height) for t, b in zip(top, bottom))


def render(size, layers):
    """RGBA rows; each layer is (inside test, colour or colour-at-point function)."""
    rows = []
    step = 1.0 / SAMPLES
    for py in range(size):
        row = []
        for px in range(size):
            red = green = blue = alpha = 0.0
            for layer_inside, colour in layers:
                hits = sum(layer_inside(px + (i + 0.5) * step, py + (j + 0.5) * step)
                           for i in range(SAMPLES) for j in range(SAMPLES))
                if not hits:
                    continue
                cover = hits / (SAMPLES * SAMPLES)
                r, g, b = colour(px + 0.5, py + 0.5) if callable(colour) else colour
                # "Over" compositing with premultiplied sums.
                red = r * cover + red * (1 - cover)
                green = g * cover + green * (1 - cover)
                blue = b * cover + blue * (1 - cover)
                alpha = cover + alpha * (1 - cover)
            if alpha > 0:
                row.append((round(red / alpha), round(green / alpha), round(blue / alpha), round(alpha * 255)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def png(rows):
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = b''.join(b'\x00' + bytes(v for pixel in row for v in pixel) for row in rows)
    header = struct.pack('>IIBBBBB', len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


BLUE = (0x1E, 0x5A, 0xC8)
RED = (0xD0, 0x28, 0x28)
YELLOW = (0xFF, 0xC8, 0x20)
GREEN = (0x20, 0x9A, 0x30)
INK = (0x20, 0x20, 0x20)
PAPER = (0xFF, 0xFF, 0xFF)


def badge(colour):
    """A round badge with a darker rim, lit from the top."""
    return [(disc(24, 24, 22), shade(colour, 0.75)),
            (disc(24, 24, 20.5), vertical_gradient(shade(colour, 1.25), colour, 48))]


DIALOG_PICTURES = [
    ("DLGINFO", 48, badge(BLUE) + [(disc(24, 13.5, 3.2), PAPER), (bar(24, 21, 24, 36, 6), PAPER)]),
    ("DLGQUESTION", 48, badge(BLUE) + [(arc(24, 17, 7, 5.5, 180, 405), PAPER),
                                       (bar(28.9, 22, 24, 26, 5.5), PAPER),
                                       (bar(24, 26, 24, 29, 5.5), PAPER),
                                       (disc(24, 36, 3.2), PAPER)]),
    ("DLGWARNING", 48, [(rounded_triangle([(24, 4), (45, 42), (3, 42)], 2.5), shade(YELLOW, 0.7)),
                        (rounded_triangle([(24, 7.5), (42, 40), (6, 40)], 1.5),
                         vertical_gradient(shade(YELLOW, 1.15), YELLOW, 48)),
                        (bar(24, 17, 24, 29, 5), INK), (disc(24, 35, 2.8), INK)]),
    ("DLGERROR", 48, badge(RED) + [(bar(16, 16, 32, 32, 6), PAPER), (bar(32, 16, 16, 32, 6), PAPER)]),
    ("DLGBTNOK", 24, [(polyline([(4.5, 12.5), (9.5, 17.5), (19.5, 6)], 4), GREEN)]),
    ("DLGBTNCANCEL", 24, [(bar(6, 6, 18, 18, 3.6), RED), (bar(18, 6, 6, 18, 3.6), RED)]),
    ("DLGBTNNO", 24, [(ring(12, 12, 9.5, 6.5), RED), (bar(5.5, 18.5, 18.5, 5.5, 3), RED)]),
]


def rounded_rect(x0, y0, x1, y1, radius):
    """A rectangle whose corners are rounded by radius."""
    def inside(x, y):
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return x0 <= x <= x1 and y0 <= y <= y1 and dx * dx + dy * dy <= radius * radius
    return inside


def app_icon(size):
    """The program's icon: a form on a blue tile, its rows being rewritten (one struck through
    and replaced in green), in the units of a 64-pixel tile scaled to size."""
    k = size / 64

    def s(*values):
        return [v * k for v in values]
    layers = [(rounded_rect(*s(2, 2, 62, 62, 12)), shade(BLUE, 0.7)),
              (rounded_rect(*s(3.5, 3.5, 60.5, 60.5, 10.5)), vertical_gradient(shade(BLUE, 1.35), BLUE, size)),
              (rounded_rect(*s(13, 10, 51, 54, 3)), shade(PAPER, 0.8)),
              (rounded_rect(*s(14, 11, 50, 53, 2.5)), PAPER),
              (rounded_rect(*s(14, 11, 50, 19, 2.5)), shade(BLUE, 0.9))]
    for row, width in ((25, 28), (32, 20), (39, 24)):
        layers.append((bar(*s(19, row, 19 + width, row), 3.2 * k), shade(INK, 3.2)))
    layers += [(bar(*s(17, 32, 42, 32), 2.2 * k), RED),
               (bar(*s(19, 46, 40, 46), 3.2 * k), GREEN),
               (polyline([tuple(s(38, 43)), tuple(s(42, 47)), tuple(s(48, 38))], 3.4 * k), GREEN)]
    return layers


# The program's icon for desktop menus, in ../icons.
APP_ICONS = [("quorvane", 256), ("quorvane-48", 48)]


def main():
    folder = pathlib.Path(__file__).resolve().parent
    for name, size, transparent, art, overrides in GLYPHS:
        check(name, size, transparent, art)
        (folder / f"{name}.bmp").write_bytes(bmp(art, {**BASE, **overrides}))
    dialogs = folder.parent / "dialogs"
    dialogs.mkdir(exist_ok=True)
    for name, size, layers in DIALOG_PICTURES:
        (dialogs / f"{name}.png").write_bytes(png(render(size, layers)))
    icons = folder.parent / "icons"
    icons.mkdir(exist_ok=True)
    for name, size in APP_ICONS:
        (icons / f"{name}.png").write_bytes(png(render(size, app_icon(size))))


if __name__ == "__main__":
    main()
