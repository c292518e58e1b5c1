#!/usr/bin/env python3
"""Draws the built-in glyph bitmaps as 24-bit BMP files next to this script.

Each glyph is pixel art, one character per pixel, coloured through a palette. '.' is the
transparency key (magenta): a transparent glyph keeps it in its bottom-left pixel, where the
bitmap takes its transparent colour from. The pictures are committed; run this again only after
changing one of them.
"""

import pathlib
import struct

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


def main():
    folder = pathlib.Path(__file__).resolve().parent
    for name, size, transparent, art, overrides in GLYPHS:
        check(name, size, transparent, art)
        (folder / f"{name}.bmp").write_bytes(bmp(art, {**BASE, **overrides}))


if __name__ == "__main__":
    main()
