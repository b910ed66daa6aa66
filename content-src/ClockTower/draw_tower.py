#!/usr/bin/env python3
# Draws the Clock Tower: background.svg, the clock room at the top of the tower (1600x900: the
# great dial seen from behind, its gears, the beams, shelves and the bench), copies the
# findable objects' drawings from the Workshop and the Kitchen, and writes the layout
# (content/Resources/Images/ClockTower/layout.xml) with every object's place. Standard library
# only; the same run gives the same files.
#
#   content-src/ClockTower/draw_tower.py && scripts/render-art ClockTower
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "scripts", "art"))
import scatter_objects as scatter  # noqa: E402

W, H = 1600, 900


def gear(out, cx, cy, r, teeth, fill, turn=0):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth + turn
        rr = r if i % 2 == 0 else r * 0.86
        for da in (-0.35, 0.35):
            aa = a + da * math.pi / teeth
            pts.append("%.1f,%.1f" % (cx + rr * math.cos(aa), cy + rr * math.sin(aa)))
    out.append('<polygon points="%s" fill="%s" stroke="#3A2616" stroke-width="5"/>' % (" ".join(pts), fill))
    out.append('<circle cx="%d" cy="%d" r="%d" fill="#6B4A2A" stroke="#3A2616" stroke-width="4"/>' % (cx, cy, r * 0.55))
    for i in range(6):
        a = math.pi * i / 3 + turn
        out.append('<line x1="%d" y1="%d" x2="%.0f" y2="%.0f" stroke="%s" stroke-width="%d"/>' % (
            cx, cy, cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), fill, max(4, r // 9)))
    out.append('<circle cx="%d" cy="%d" r="%d" fill="#D9B25F" stroke="#3A2616" stroke-width="3"/>' % (cx, cy, max(6, r // 8)))


def background():
    rnd = random.Random(3)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
           '<!-- Clock Tower: drawn for Curio (CC0). -->',
           '<defs><radialGradient id="glow" cx="0.5" cy="0.35" r="0.7"><stop offset="0" stop-color="#F6E2B4"/>'
           '<stop offset="1" stop-color="#B89467"/></radialGradient></defs>',
           '<rect width="%d" height="%d" fill="#9C8066"/>' % (W, H)]
    # Stone blocks of the tower wall.
    for row in range(0, H, 60):
        shift = 0 if (row // 60) % 2 == 0 else 60
        for x in range(-120 + shift, W, 120):
            tone = rnd.choice(["#A68A6E", "#9A7E62", "#B09476", "#8E7358"])
            out.append('<rect x="%d" y="%d" width="116" height="56" rx="6" fill="%s"/>' % (x, row, tone))
    # The great dial from behind: light shines through its glass.
    out.append('<circle cx="800" cy="330" r="290" fill="url(#glow)" stroke="#5A3A22" stroke-width="18"/>')
    for i in range(12):
        a = math.pi * i / 6
        out.append('<rect x="-10" y="-262" width="20" height="44" fill="#5A3A22" transform="translate(800 330) rotate(%d)"/>' % (i * 30))
    out.append('<line x1="800" y1="330" x2="800" y2="140" stroke="#3A2616" stroke-width="16"/>')
    out.append('<line x1="800" y1="330" x2="930" y2="400" stroke="#3A2616" stroke-width="12"/>')
    gear(out, 800, 330, 70, 12, "#B5874A")
    gear(out, 330, 250, 120, 16, "#A77A44", 0.1)
    gear(out, 180, 430, 80, 12, "#B98D52", 0.3)
    gear(out, 1290, 230, 100, 14, "#A77A44", 0.2)
    gear(out, 1450, 400, 70, 10, "#B98D52")
    # Beams, shelves, the bench and the floor.
    out.append('<rect x="0" y="600" width="%d" height="34" fill="#6E4A2C" stroke="#3A2616" stroke-width="4"/>' % W)
    for x in (60, 760, 1500):
        out.append('<rect x="%d" y="0" width="40" height="900" fill="#6E4A2C" stroke="#3A2616" stroke-width="4"/>' % x)
    out.append('<rect x="100" y="520" width="420" height="20" fill="#7A5434" stroke="#3A2616" stroke-width="3"/>')
    out.append('<rect x="1080" y="520" width="420" height="20" fill="#7A5434" stroke="#3A2616" stroke-width="3"/>')
    out.append('<rect x="0" y="740" width="%d" height="160" fill="#5E4028"/>' % W)
    for x in range(0, W, 80):
        out.append('<line x1="%d" y1="740" x2="%d" y2="900" stroke="#3E2816" stroke-width="3"/>' % (x, x - 40))
    out.append('<rect x="420" y="690" width="760" height="24" fill="#8A6442" stroke="#3A2616" stroke-width="4"/>')
    for x in (440, 1140):
        out.append('<rect x="%d" y="714" width="22" height="120" fill="#6E4A2C"/>' % x)
    # The bell hangs in the corner, the rope down the wall.
    out.append('<path d="M1330 560 q40 -120 80 0 l16 40 h-112 z" fill="#C9A14F" stroke="#5A3A22" stroke-width="5"/>')
    out.append('<line x1="1370" y1="600" x2="1370" y2="740" stroke="#D8C08A" stroke-width="6"/>')
    out.append('<rect width="%d" height="%d" fill="#1A0E06" opacity="0.08"/>' % (W, H))
    out.append("</svg>")
    with open(os.path.join(HERE, "background.svg"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


OBJECTS = [
    ("gear", "Gear", "Workshop", 54), ("cog_wheel", "Cog wheel", "Workshop", 60),
    ("spring", "Spring", "Workshop", 23), ("clock_hand", "Clock hand", "Workshop", 22),
    ("pendulum", "Pendulum", "Workshop", 48), ("pocket_watch", "Pocket watch", "Workshop", 51),
    ("hourglass", "Hourglass", "Workshop", 42), ("alarm_clock", "Alarm clock", "Workshop", 55),
    ("key", "Key", "Workshop", 55), ("skeleton_key", "Skeleton key", "Workshop", 116),
    ("oil_can", "Oil can", "Workshop", 87), ("oil_lamp", "Oil lamp", "Workshop", 76),
    ("lantern", "Lantern", "Workshop", 55), ("candle", "Candle", "Workshop", 40),
    ("hammer", "Hammer", "Workshop", 75), ("screwdriver", "Screwdriver", "Workshop", 24),
    ("pliers", "Pliers", "Workshop", 40), ("tweezers", "Tweezers", "Workshop", 25),
    ("file", "File", "Workshop", 18), ("ruler", "Ruler", "Workshop", 170),
    ("scissors", "Scissors", "Workshop", 46), ("thimble", "Thimble", "Workshop", 30),
    ("coin", "Coin", "Workshop", 40), ("compass", "Compass", "Workshop", 50),
    ("spyglass", "Spyglass", "Workshop", 120), ("padlock", "Padlock", "Workshop", 46),
    ("ink_pen", "Ink pen", "Workshop", 52), ("book", "Book", "Workshop", 59),
    ("feather_quill", "Feather quill", "Workshop", 30), ("magnifying_glass", "Magnifying glass", "Workshop", 65),
    ("gloves", "Gloves", "Workshop", 70), ("measuring_tape", "Measuring tape", "Workshop", 81),
    ("cat", "Cat", "Kitchen", 110), ("mouse", "Mouse", "Kitchen", 60),
    ("cup", "Cup", "Kitchen", 52), ("matchbox", "Matchbox", "Kitchen", 56),
    ("egg_timer", "Egg timer", "Kitchen", 34),
]

# Where things lie: (x from, x to, y of the surface they stand on, or None to hang free).
SURFACES = [(110, 510, 520), (1090, 1490, 520), (430, 1170, 690), (30, 1570, 820), (30, 1570, 880),
            (0, 1600, 600), (200, 1400, None)]

HEADER = """<!-- The Clock Tower: where every picture sits on the 1600x900 clock room (written by
     content-src/ClockTower/draw_tower.py). x, y: the picture's centre in background pixels,
     y counted down; width, height: its size before rotation; anchorMin, anchorMax: the same
     rectangle as fractions of the background, y counted up. Rendered by scripts/render-art. -->"""


def layout():
    rnd = random.Random(5)
    order = scatter.copy_drawings(ROOT, OBJECTS, HERE)
    rnd.shuffle(order)
    lines, placed = [], []
    for name, word, w, h in order:
        for _ in range(200):
            x0, x1, top = SURFACES[rnd.randrange(len(SURFACES))]
            x = rnd.randint(x0 + w // 2, x1 - w // 2)
            y = rnd.randint(120, 460) if top is None else top - h // 2 + 6
            # Partly over one another is fine; one on top of another is not.
            if all(abs(x - px) > (w + pw) * 0.4 or abs(y - py) > (h + ph) * 0.4 for px, py, pw, ph in placed):
                break
        placed.append((x, y, w, h))
        rot = rnd.choice([0, 0, -10, 8, 14, -22, 35, 90]) if top is None or top >= 820 else rnd.choice([0, 0, -6, 6])
        lines.append(scatter.object_line("ClockTower", name, word, x, y, w, h, rot, W, H))
    scatter.write_layout(ROOT, "ClockTower", HEADER, 'width="%d" height="%d"' % (W, H), lines, [o[0] for o in order],
                         {"keys": "key,skeleton_key", "lights": "candle,lantern,oil_lamp"}, "pendulum")


background()
layout()
