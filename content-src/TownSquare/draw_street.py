#!/usr/bin/env python3
# Draws the Town Square: background.svg, a 4800x900 street of shop fronts around the square
# (its left and right edges meet, so the street can go round endlessly), copies the findable
# objects' drawings from the Workshop and the Kitchen, and writes the layout
# (content/Resources/Images/TownSquare/layout.xml) with every object's place. Standard library
# only; the same run gives the same files.
#
#   content-src/TownSquare/draw_street.py && scripts/render-art TownSquare
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "scripts", "art"))
import scatter_objects as scatter  # noqa: E402
W, H, TILES, GROUND = 4800, 900, 4, 640
WALLS = ["#C9A77C", "#B98D5E", "#D8BC8E", "#A87C52", "#C4996A", "#BF9F73"]
ROOFS = ["#7A4B2E", "#6B3F26", "#85563A"]


def house(out, rnd, x, w):
    h = rnd.randint(380, 560)
    top = GROUND - h
    wall = rnd.choice(WALLS)
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="#5A3A22" stroke-width="4"/>' % (x, top, w, h, wall))
    roof = rnd.choice(ROOFS)
    out.append('<polygon points="%d,%d %d,%d %d,%d" fill="%s" stroke="#4A2E1A" stroke-width="4"/>' % (
        x - 16, top, x + w // 2, top - rnd.randint(70, 130), x + w + 16, top, roof))
    rows = (h - 170) // 110
    cols = max(2, w // 110)
    gap = w / cols
    for r in range(rows):
        for c in range(cols):
            wx, wy = x + gap * c + gap / 2 - 26, top + 40 + r * 110
            lit = "#F2C76E" if rnd.random() < 0.4 else "#5B3A22"
            out.append('<rect x="%.0f" y="%d" width="52" height="70" rx="6" fill="%s" stroke="#E8D2A6" stroke-width="5"/>' % (wx, wy, lit))
            out.append('<rect x="%.0f" y="%d" width="64" height="8" fill="#8A6442"/>' % (wx - 6, wy + 70))
            if r == rows - 1 and rnd.random() < 0.5:
                flowers(out, rnd, int(wx) - 4, wy + 70, 60)
    # The shop at street level: an awning, a window and an arched door.
    aw = rnd.choice(["#9C4A2E", "#5E6B3A", "#3E5566", "#8A6A2A"])
    ay = GROUND - 170
    for i in range(0, w, 40):
        fill = aw if (i // 40) % 2 == 0 else "#EADBB8"
        out.append('<polygon points="%d,%d %d,%d %d,%d %d,%d" fill="%s"/>' % (
            x + i, ay, x + min(i + 40, w), ay, x + min(i + 40, w) + 6, ay + 40, x + i + 6, ay + 40, fill))
    out.append('<rect x="%d" y="%d" width="%d" height="100" fill="#6E4A2C" stroke="#E8D2A6" stroke-width="5"/>' % (x + 20, ay + 55, w // 2 - 30))
    out.append('<rect x="%d" y="%d" width="%d" height="12" fill="#8A6442"/>' % (x + 14, ay + 150, w // 2 - 18))
    dx = x + w // 2 + 30
    out.append('<path d="M%d %d v-90 a45 45 0 0 1 90 0 v90 z" fill="#4E301C" stroke="#2E1C10" stroke-width="4"/>' % (dx, GROUND))
    out.append('<circle cx="%d" cy="%d" r="5" fill="#D9B25F"/>' % (dx + 72, GROUND - 50))


def lamp(out, x):
    out.append('<rect x="%d" y="%d" width="12" height="250" fill="#3A2616"/>' % (x - 6, GROUND - 190))
    out.append('<rect x="%d" y="%d" width="40" height="50" rx="6" fill="#F2C76E" stroke="#3A2616" stroke-width="6"/>' % (x - 20, GROUND - 240))
    out.append('<circle cx="%d" cy="%d" r="70" fill="#FFE7A8" opacity="0.18"/>' % (x, GROUND - 215))


def fountain(out, x):
    out.append('<ellipse cx="%d" cy="%d" rx="190" ry="50" fill="#9C8466" stroke="#5A3A22" stroke-width="6"/>' % (x, GROUND + 110))
    out.append('<ellipse cx="%d" cy="%d" rx="160" ry="34" fill="#7FA0A8"/>' % (x, GROUND + 104))
    out.append('<rect x="%d" y="%d" width="30" height="150" fill="#B09474" stroke="#5A3A22" stroke-width="4"/>' % (x - 15, GROUND - 40))
    out.append('<ellipse cx="%d" cy="%d" rx="70" ry="18" fill="#B09474" stroke="#5A3A22" stroke-width="4"/>' % (x, GROUND - 40))


def barrel(out, x, y):
    out.append('<rect x="%d" y="%d" width="54" height="74" rx="14" fill="#8A5A32" stroke="#3A2616" stroke-width="4"/>' % (x - 27, y - 74))
    for dy in (14, 58):
        out.append('<rect x="%d" y="%d" width="58" height="6" fill="#5A4A3A"/>' % (x - 29, y - 74 + dy))


def crates(out, rnd, x, y):
    for dx, dy in ((0, 0), (58, 0), (26, -52)):
        out.append('<rect x="%d" y="%d" width="56" height="50" fill="#B08350" stroke="#5A3A22" stroke-width="4"/>' % (x + dx, y - 50 + dy))
        out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#5A3A22" stroke-width="3"/>' % (x + dx, y - 50 + dy, x + dx + 56, y + dy))
    for i in range(rnd.randint(4, 7)):
        out.append('<circle cx="%d" cy="%d" r="9" fill="%s"/>' % (x + 8 + i * 14, y - 104, rnd.choice(["#B5452E", "#D89A2E", "#7C8A3A"])))


def stall(out, rnd, x):
    y = GROUND + 40
    canopy = rnd.choice(["#9C4A2E", "#3E5566", "#5E6B3A"])
    out.append('<rect x="%d" y="%d" width="8" height="190" fill="#4A2E1A"/>' % (x, y - 190))
    out.append('<rect x="%d" y="%d" width="8" height="190" fill="#4A2E1A"/>' % (x + 232, y - 190))
    for i in range(0, 260, 26):
        fill = canopy if (i // 26) % 2 == 0 else "#EADBB8"
        out.append('<path d="M%d %d h26 v34 q-13 12 -26 0 z" fill="%s"/>' % (x - 10 + i, y - 214, fill))
    out.append('<rect x="%d" y="%d" width="260" height="60" fill="#8A6442" stroke="#3A2616" stroke-width="4"/>' % (x - 10, y - 70))
    for i in range(16):
        out.append('<circle cx="%d" cy="%d" r="11" fill="%s" stroke="#3A2616" stroke-width="1.5"/>' % (
            x + 6 + i * 15, y - 78 - (i % 3) * 6, rnd.choice(["#B5452E", "#D89A2E", "#7C8A3A", "#C9A14F", "#8A3A5A"])))


def flowers(out, rnd, x, y, w):
    out.append('<rect x="%d" y="%d" width="%d" height="20" fill="#7A5434" stroke="#3A2616" stroke-width="3"/>' % (x, y, w))
    for i in range(w // 12):
        out.append('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x + 6 + i * 12, y - 4 - rnd.randint(0, 6),
                                                                  rnd.choice(["#B5452E", "#E8C25A", "#D87A8A", "#F0E4C8"])))


def bench(out, x):
    out.append('<rect x="%d" y="%d" width="150" height="14" fill="#6E4A2C" stroke="#3A2616" stroke-width="3"/>' % (x, GROUND + 60))
    out.append('<rect x="%d" y="%d" width="150" height="10" fill="#6E4A2C" stroke="#3A2616" stroke-width="3"/>' % (x, GROUND + 24))
    for dx in (10, 130):
        out.append('<rect x="%d" y="%d" width="10" height="50" fill="#3A2616"/>' % (x + dx, GROUND + 60))


def clutter(out, rnd):
    """Stalls, barrels, crates, benches and flower boxes: the square is busy, so the findable
    objects have company."""
    for x in (700, 1900, 3300, 4150):
        stall(out, rnd, x)
    for x in (160, 1260, 2820, 3900, 4600):
        barrel(out, x, GROUND + 90)
        barrel(out, x + 50, GROUND + 96)
    for x in (520, 1550, 2650, 3620, 4420):
        crates(out, rnd, x, GROUND + 130)
    for x in (1050, 3050):
        bench(out, x)


def background():
    rnd = random.Random(7)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
           '<!-- Town Square: drawn for Curio (CC0). The left and right edges meet. -->',
           '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#F3DDB0"/>'
           '<stop offset="1" stop-color="#E2BD86"/></linearGradient>'
           '<linearGradient id="street" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8C6A4A"/>'
           '<stop offset="1" stop-color="#6A4C33"/></linearGradient></defs>',
           '<rect width="%d" height="%d" fill="url(#sky)"/>' % (W, H)]
    # The harbour town's far roofs, a soft band behind the square.
    for i in range(0, W, 160):
        out.append('<rect x="%d" y="%d" width="150" height="%d" fill="#D2AE7E" opacity="0.6"/>' % (i, 250 - (i * 37 % 90), 400))
    x = 30
    while x < W - 420:
        w = rnd.randint(300, 400)
        house(out, rnd, x, w)
        x += w + rnd.randint(30, 70)
    out.append('<rect x="0" y="%d" width="%d" height="%d" fill="url(#street)"/>' % (GROUND, W, H - GROUND))
    for row in range(8):
        y = GROUND + 14 + row * 32
        shift = (row % 2) * 30
        for i in range(-1, W // 60 + 1):
            out.append('<ellipse cx="%d" cy="%d" rx="26" ry="11" fill="#9E7C58" opacity="0.55"/>' % (i * 60 + shift, y))
    for lx in range(260, W, 900):
        lamp(out, lx)
    fountain(out, 2400)
    clutter(out, rnd)
    out.append("</svg>")
    with open(os.path.join(HERE, "background.svg"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


# name, word, source folder, width in background pixels (the drawing's shape gives the height)
OBJECTS = [
    ("anchor", "Anchor", "Workshop", 70), ("compass", "Compass", "Workshop", 50),
    ("alarm_clock", "Alarm clock", "Workshop", 55), ("padlock", "Padlock", "Workshop", 46),
    ("bottle", "Bottle", "Workshop", 33), ("spyglass", "Spyglass", "Workshop", 120),
    ("chess_knight", "Chess knight", "Workshop", 41), ("brush", "Brush", "Workshop", 60),
    ("book", "Book", "Workshop", 59), ("hourglass", "Hourglass", "Workshop", 42),
    ("oil_can", "Oil can", "Workshop", 87), ("hammer", "Hammer", "Workshop", 75),
    ("magnifying_glass", "Magnifying glass", "Workshop", 65), ("pocket_watch", "Pocket watch", "Workshop", 51),
    ("lantern", "Lantern", "Workshop", 55), ("bell", "Bell", "Workshop", 60),
    ("key_ring", "Key ring", "Workshop", 60), ("gloves", "Gloves", "Workshop", 70),
    ("scissors", "Scissors", "Workshop", 46), ("teapot", "Teapot", "Workshop", 84),
    ("tea_cup", "Tea cup", "Workshop", 56), ("feather_quill", "Feather quill", "Workshop", 30),
    ("coin_stack", "Coin stack", "Workshop", 46), ("eyeglasses", "Eyeglasses", "Workshop", 76),
    ("candle", "Candle", "Workshop", 40), ("apple", "Apple", "Kitchen", 48),
    ("pear", "Pear", "Kitchen", 42), ("fish", "Fish", "Kitchen", 99),
    ("cat", "Cat", "Kitchen", 110), ("carrot", "Carrot", "Kitchen", 26),
    ("cheese", "Cheese", "Kitchen", 77), ("jug", "Jug", "Kitchen", 65),
    ("milk_bottle", "Milk bottle", "Kitchen", 34), ("mushroom", "Mushroom", "Kitchen", 37),
    ("lemon", "Lemon", "Kitchen", 50), ("onion", "Onion", "Kitchen", 44),
]

HEADER = """<!-- The Town Square: where every picture sits on the 4800x900 street (written by
     content-src/TownSquare/draw_street.py). The street is a panorama: its picture is cut
     into `tiles` tiles (background_0 ... background_3, left to right) and it goes round
     endlessly. x, y: the picture's centre in background pixels, y counted down; width,
     height: its size before rotation; anchorMin, anchorMax: the same rectangle as
     fractions of the background, y counted up. Rendered by scripts/render-art. -->"""


def layout():
    rnd = random.Random(11)
    # A little larger than in the rooms: the street is seen from further away.
    order = scatter.copy_drawings(ROOT, [(n, wd, f, round(w * 1.25)) for n, wd, f, w in OBJECTS], HERE)
    rnd.shuffle(order)
    step = (W - 160) / len(order)
    lines = []
    for i, (name, word, w, h) in enumerate(order):
        x = round(80 + step * (i + 0.5) + rnd.uniform(-30, 30))
        # On the cobbles, on the window sills and under the awnings.
        y = rnd.choice([rnd.randint(690, 860), rnd.randint(690, 860), GROUND - rnd.randint(40, 90), GROUND - rnd.randint(180, 220)])
        rot = rnd.choice([0, 0, -12, 8, 16, -24, 30])
        lines.append(scatter.object_line("TownSquare", name, word, x, y, w, h, rot, W, H))
    scatter.write_layout(ROOT, "TownSquare", HEADER, 'width="%d" height="%d" tiles="%d"' % (W, H, TILES), lines,
                         [o[0] for o in order], {"fruit": "apple,pear,lemon"}, "pocket_watch")


background()
layout()
