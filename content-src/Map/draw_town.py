#!/usr/bin/env python3
"""Draws Brasswick, the harbour town of the map, as town_map.svg beside this script.

The town is laid out on a 1600 x 900 sheet; the map buttons sit on the places named in
PLACES (content/Templates/Map/MapPanel.xml uses the same points as anchors). Run it again
after changing the drawing, then content-src/Map/render.sh.
"""
import math
import random
from pathlib import Path

W, H = 1600, 900
rng = random.Random(7)
INK = "#4a3320"
parts = []

# Where each place's button sits (x, y on the sheet, y down).
PLACES = {
    "Garden": (330, 250),
    "House": (610, 395),
    "HarbourStreet": (505, 640),
    "Harbour": (215, 745),
    "TownSquare": (900, 470),
    "ChapelWindow": (1165, 660),
    "ClockTower": (1300, 240),
}


def add(s):
    parts.append(s)


def wobble(points, amount=2.0):
    return " ".join(f"{x + rng.uniform(-amount, amount):.1f},{y + rng.uniform(-amount, amount):.1f}"
                    for x, y in points)


def house(x, y, w, h, roof="#8c4a2a", wall="#dcc59c", roof_h=None, windows=True, door=True):
    """A little house drawn from its lower-left corner (x, y)."""
    roof_h = roof_h or h * 0.7
    add(f'<rect x="{x + 4}" y="{y - h + 4}" width="{w}" height="{h}" fill="#2a1a0c" opacity="0.18"/>')
    add(f'<rect x="{x}" y="{y - h}" width="{w}" height="{h}" fill="{wall}" stroke="{INK}" stroke-width="2"/>')
    add(f'<polygon points="{x - 5},{y - h} {x + w / 2},{y - h - roof_h} {x + w + 5},{y - h}" '
        f'fill="{roof}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    for i in range(1, 4):
        yy = y - h - roof_h * i / 4
        half = (w / 2 + 5) * (1 - i / 4)
        add(f'<line x1="{x + w / 2 - half:.1f}" y1="{yy:.1f}" x2="{x + w / 2 + half:.1f}" y2="{yy:.1f}" '
            f'stroke="{INK}" stroke-width="0.8" opacity="0.5"/>')
    if windows:
        ww = max(5, w * 0.18)
        for fx in (0.2, 0.62):
            add(f'<rect x="{x + w * fx:.1f}" y="{y - h * 0.78:.1f}" width="{ww:.1f}" height="{ww:.1f}" '
                f'fill="#f3d98c" stroke="{INK}" stroke-width="1.2"/>')
    if door:
        dw = max(6, w * 0.2)
        add(f'<rect x="{x + w / 2 - dw / 2:.1f}" y="{y - h * 0.42:.1f}" width="{dw:.1f}" height="{h * 0.42:.1f}" '
            f'fill="#6b4226" stroke="{INK}" stroke-width="1.2"/>')


def tree(x, y, r, fill="#8f8a4c"):
    add(f'<ellipse cx="{x + 3}" cy="{y + r * 0.9}" rx="{r * 0.9}" ry="{r * 0.35}" fill="#2a1a0c" opacity="0.18"/>')
    add(f'<rect x="{x - r * 0.12:.1f}" y="{y:.1f}" width="{r * 0.24:.1f}" height="{r * 0.8:.1f}" fill="#6b4a2a"/>')
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        rr = r * (0.85 + 0.15 * math.sin(i * 2.3))
        pts.append((x + rr * math.cos(a), y - r * 0.3 + rr * math.sin(a)))
    add(f'<polygon points="{wobble(pts, 1.2)}" fill="{fill}" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>')
    add(f'<circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.6:.1f}" r="{r * 0.3:.1f}" fill="#c9c486" opacity="0.45"/>')


def boat(x, y, s, sail="#efe2bf"):
    add(f'<path d="M {x - 40 * s} {y} Q {x} {y + 22 * s} {x + 40 * s} {y} Z" fill="#7a4e2a" stroke="{INK}" stroke-width="2"/>')
    add(f'<line x1="{x}" y1="{y}" x2="{x}" y2="{y - 62 * s}" stroke="{INK}" stroke-width="2.2"/>')
    add(f'<path d="M {x + 2} {y - 60 * s} Q {x + 34 * s} {y - 34 * s} {x + 30 * s} {y - 6 * s} L {x + 2} {y - 6 * s} Z" '
        f'fill="{sail}" stroke="{INK}" stroke-width="1.6"/>')
    add(f'<path d="M {x - 2} {y - 52 * s} L {x - 24 * s} {y - 8 * s} L {x - 2} {y - 8 * s} Z" fill="{sail}" '
        f'stroke="{INK}" stroke-width="1.4"/>')
    add(f'<path d="M {x - 46 * s} {y + 8 * s} q 10 -4 20 0 t 20 0 t 20 0 t 20 0" fill="none" stroke="{INK}" '
        f'stroke-width="1" opacity="0.5"/>')


def waves(x0, y0, x1, y1, n):
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        add(f'<path d="M {x:.0f} {y:.0f} q 7 -5 14 0 t 14 0" fill="none" stroke="#4d5e58" stroke-width="1.3" opacity="0.55"/>')


def defs():
    add('''<defs>
  <radialGradient id="paper" cx="0.5" cy="0.45" r="0.75">
    <stop offset="0" stop-color="#f1e3bf"/><stop offset="0.7" stop-color="#e2cc9c"/><stop offset="1" stop-color="#b58c58"/>
  </radialGradient>
  <linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#a8b3a0"/><stop offset="1" stop-color="#7f8f86"/>
  </linearGradient>
  <radialGradient id="hill" cx="0.5" cy="0.6" r="0.6">
    <stop offset="0" stop-color="#cdbf86"/><stop offset="1" stop-color="#a89a62"/>
  </radialGradient>
  <radialGradient id="brass" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#fbe7a6"/><stop offset="0.55" stop-color="#c99a3c"/><stop offset="1" stop-color="#7d5518"/>
  </radialGradient>
  <pattern id="cobble" width="14" height="10" patternUnits="userSpaceOnUse">
    <rect width="14" height="10" fill="#d2bd92"/>
    <path d="M0 5 H14 M7 0 V5 M0 0 V0 M3 5 V10" stroke="#a8895c" stroke-width="0.8"/>
  </pattern>
</defs>''')


def ground():
    add(f'<rect width="{W}" height="{H}" fill="url(#paper)"/>')
    # Faint paper fibres.
    for _ in range(260):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        add(f'<line x1="{x:.0f}" y1="{y:.0f}" x2="{x + rng.uniform(-14, 14):.0f}" y2="{y + rng.uniform(-3, 3):.0f}" '
            f'stroke="#9c7a4a" stroke-width="0.6" opacity="0.25"/>')
    # The sea and the harbour basin, lower left.
    add('<path d="M 0 600 C 90 590 180 640 260 650 C 340 660 380 700 420 760 C 450 810 470 860 500 900 L 0 900 Z" '
        'fill="url(#sea)" stroke="#4a3320" stroke-width="2.5"/>')
    waves(10, 640, 380, 890, 40)
    # The hill of the clock tower, upper right.
    add('<path d="M 1080 350 C 1130 230 1220 150 1310 140 C 1420 130 1500 210 1560 350 Z" fill="url(#hill)" '
        'stroke="#4a3320" stroke-width="2"/>')
    for i in range(5):
        add(f'<path d="M {1120 + i * 18} {345 - i * 10} C {1190} {250 - i * 18} {1420} {240 - i * 18} {1520 - i * 14} {345 - i * 8}" '
            f'fill="none" stroke="#7d6c3c" stroke-width="1" opacity="0.5"/>')


def roads():
    road = 'fill="none" stroke="#a88a5e" stroke-linecap="round" stroke-linejoin="round"'
    paths = [
        "M 300 690 C 400 660 460 650 560 620 C 680 585 780 520 900 470",  # harbour street
        "M 900 470 C 1000 520 1080 600 1165 660",  # down to the chapel
        "M 900 470 C 1000 420 1130 360 1200 300 C 1240 290 1270 290 1300 290",  # up the hill
        "M 900 470 C 800 440 700 420 640 410",  # to the house
        "M 610 395 C 520 340 420 290 330 260",  # to the garden
        "M 1165 660 C 1260 700 1380 740 1600 760",
    ]
    for d in paths:
        add(f'<path d="{d}" {road} stroke-width="34"/>')
    for d in paths:
        add(f'<path d="{d}" fill="none" stroke="#dcc8a0" stroke-width="28" stroke-linecap="round"/>')
    for d in paths:
        add(f'<path d="{d}" fill="none" stroke="#b39868" stroke-width="1" stroke-dasharray="3 9"/>')


def harbour():
    # The quay: a stone edge along the basin with a pier.
    add('<path d="M 230 648 C 320 662 370 690 410 745 L 430 760 L 450 752 C 410 690 350 640 250 628 Z" '
        'fill="#c8b48e" stroke="#4a3320" stroke-width="2"/>')
    add('<rect x="160" y="655" width="24" height="150" fill="#b49a6e" stroke="#4a3320" stroke-width="2" '
        'transform="rotate(-18 172 655)"/>')
    for i in range(6):
        add(f'<line x1="{150 + i * 3}" y1="{670 + i * 24}" x2="{176 + i * 3}" y2="{662 + i * 24}" stroke="#4a3320" '
            f'stroke-width="1" transform="rotate(-18 172 655)"/>')
    for x, y in ((265, 642), (320, 657), (372, 690), (408, 735)):
        add(f'<circle cx="{x}" cy="{y}" r="5" fill="#5a3c22" stroke="#2a1a0c"/>')
    boat(110, 720, 1.0)
    boat(255, 790, 1.15, "#e8d2a0")
    boat(95, 850, 0.8)
    boat(360, 860, 0.75, "#e8d2a0")
    # Crates and barrels on the quay.
    for x, y in ((300, 640), (318, 645)):
        add(f'<rect x="{x}" y="{y - 14}" width="14" height="14" fill="#9a6b3c" stroke="#4a3320"/>')
    # A lighthouse at the end of the breakwater.
    add('<path d="M 40 640 L 52 560 L 68 560 L 80 640 Z" fill="#efe2bf" stroke="#4a3320" stroke-width="2"/>')
    add('<path d="M 44 615 L 76 615 M 48 590 L 72 590" stroke="#8c4a2a" stroke-width="7"/>')
    add('<rect x="50" y="545" width="20" height="16" fill="#f3d98c" stroke="#4a3320" stroke-width="2"/>')
    add('<polygon points="46,545 60,530 74,545" fill="#8c4a2a" stroke="#4a3320" stroke-width="2"/>')


def street_houses():
    # Houses along the harbour street, both sides.
    spots = [(360, 640, 44, 40), (430, 625, 40, 44), (500, 603, 46, 40), (575, 585, 42, 46),
             (650, 560, 44, 40), (725, 530, 40, 42), (400, 720, 46, 42), (475, 700, 42, 40),
             (545, 690, 44, 44), (615, 665, 42, 40), (690, 640, 46, 42), (770, 600, 40, 40)]
    roofs = ["#8c4a2a", "#7a5a3a", "#9a5a34", "#6e4a30"]
    for i, (x, y, w, h) in enumerate(spots):
        house(x, y, w, h, roof=roofs[i % len(roofs)])
    # More town to the east of the square.
    for i, (x, y) in enumerate(((980, 420), (1030, 440), (960, 590), (1020, 610), (1250, 560),
                                 (1300, 580), (1350, 610), (1240, 760), (1300, 790), (820, 650),
                                 (880, 680), (780, 380), (1400, 700))):
        house(x, y, 38 + (i % 3) * 4, 34 + (i % 2) * 6, roof=roofs[(i + 1) % len(roofs)])


def town_square():
    add('<ellipse cx="900" cy="470" rx="95" ry="62" fill="url(#cobble)" stroke="#4a3320" stroke-width="2.5"/>')
    # The fountain.
    add('<ellipse cx="900" cy="478" rx="36" ry="16" fill="#8ea39a" stroke="#4a3320" stroke-width="2.5"/>')
    add('<rect x="894" y="440" width="12" height="38" fill="#c8b48e" stroke="#4a3320" stroke-width="1.8"/>')
    add('<ellipse cx="900" cy="440" rx="16" ry="6" fill="#8ea39a" stroke="#4a3320" stroke-width="1.8"/>')
    for dx in (-12, 0, 12):
        add(f'<path d="M 900 436 Q {900 + dx} 420 {900 + dx * 2} 470" fill="none" stroke="#5f7a74" stroke-width="1.6"/>')
    # Market stalls around it.
    for x, y, c in ((830, 430, "#b4553a"), (960, 432, "#d6b25a"), (835, 515, "#d6b25a"), (958, 515, "#b4553a")):
        add(f'<rect x="{x - 16}" y="{y - 2}" width="32" height="14" fill="#9a6b3c" stroke="#4a3320" stroke-width="1.4"/>')
        add(f'<path d="M {x - 20} {y} L {x - 14} {y - 14} L {x + 14} {y - 14} L {x + 20} {y} Z" fill="{c}" '
            f'stroke="#4a3320" stroke-width="1.4"/>')
        for k in range(-12, 16, 8):
            add(f'<line x1="{x + k}" y1="{y - 14}" x2="{x + k * 1.3:.0f}" y2="{y}" stroke="#f1e3bf" stroke-width="2"/>')


def chapel():
    x, y = 1130, 700
    add(f'<rect x="{x + 5}" y="{y - 80}" width="90" height="80" fill="#2a1a0c" opacity="0.18"/>')
    add(f'<rect x="{x}" y="{y - 84}" width="90" height="84" fill="#e4d2aa" stroke="{INK}" stroke-width="2.4"/>')
    add(f'<polygon points="{x - 6},{y - 84} {x + 45},{y - 128} {x + 96},{y - 84}" fill="#6e5a44" stroke="{INK}" stroke-width="2.4"/>')
    # Steeple.
    add(f'<rect x="{x + 60}" y="{y - 150}" width="26" height="70" fill="#e4d2aa" stroke="{INK}" stroke-width="2.2"/>')
    add(f'<polygon points="{x + 56},{y - 150} {x + 73},{y - 200} {x + 90},{y - 150}" fill="#6e5a44" stroke="{INK}" stroke-width="2.2"/>')
    add(f'<path d="M {x + 73} {y - 200} v -16 M {x + 66} {y - 209} h 14" stroke="{INK}" stroke-width="2.5"/>')
    # The rose window, in colour: the chapel's glass is the brightest thing in town.
    cx, cy = x + 32, y - 52
    add(f'<circle cx="{cx}" cy="{cy}" r="19" fill="#3a5a6e" stroke="{INK}" stroke-width="2.2"/>')
    colours = ["#c24a3a", "#e8b04a", "#4a7a9a", "#6a9a5a"]
    for i in range(8):
        a0, a1 = 2 * math.pi * i / 8, 2 * math.pi * (i + 1) / 8
        add(f'<path d="M {cx} {cy} L {cx + 17 * math.cos(a0):.1f} {cy + 17 * math.sin(a0):.1f} '
            f'A 17 17 0 0 1 {cx + 17 * math.cos(a1):.1f} {cy + 17 * math.sin(a1):.1f} Z" '
            f'fill="{colours[i % 4]}" stroke="{INK}" stroke-width="0.9"/>')
    add(f'<circle cx="{cx}" cy="{cy}" r="5" fill="#f3d98c" stroke="{INK}" stroke-width="1"/>')
    add(f'<path d="M {x + 22} {y} v -18 a 10 10 0 0 1 20 0 v 18 Z" fill="#6b4226" stroke="{INK}" stroke-width="1.6"/>')
    # Churchyard trees.
    tree(x - 25, y - 20, 16)
    tree(x + 118, y - 12, 14)


def garden():
    add('<path d="M 180 170 C 260 140 420 150 480 200 C 520 240 500 320 440 350 C 360 380 230 360 180 310 '
        'C 150 270 150 200 180 170 Z" fill="#bdb57c" stroke="#4a3320" stroke-width="2.2"/>')
    # Hedged beds and paths.
    add('<path d="M 200 260 C 260 250 400 250 470 270" fill="none" stroke="#dcc8a0" stroke-width="12"/>')
    add('<path d="M 330 165 C 335 220 335 300 330 360" fill="none" stroke="#dcc8a0" stroke-width="12"/>')
    for bx, by in ((230, 200), (390, 195), (230, 300), (395, 305)):
        add(f'<rect x="{bx - 45}" y="{by - 22}" width="90" height="44" rx="14" fill="#8b8a4e" stroke="#4a3320" stroke-width="1.6"/>')
        for k in range(5):
            add(f'<circle cx="{bx - 32 + k * 16}" cy="{by + rng.uniform(-8, 8):.0f}" r="4" fill="{rng.choice(["#c24a3a", "#e8b04a", "#efe2bf"])}"/>')
    # The sundial in the middle.
    add('<circle cx="330" cy="258" r="16" fill="#c8b48e" stroke="#4a3320" stroke-width="2"/>')
    add('<polygon points="330,244 336,258 324,258" fill="#7d5518" stroke="#4a3320"/>')
    for tx, ty, r in ((200, 175, 22), (470, 215, 20), (465, 330, 24), (190, 330, 20), (280, 350, 16)):
        tree(tx, ty, r)


def house_of_the_clockmaker():
    x, y = 560, 450
    add(f'<rect x="{x + 6}" y="{y - 110}" width="110" height="110" fill="#2a1a0c" opacity="0.2"/>')
    add(f'<rect x="{x}" y="{y - 114}" width="110" height="114" fill="#e0c898" stroke="{INK}" stroke-width="2.6"/>')
    add(f'<polygon points="{x - 10},{y - 114} {x + 55},{y - 180} {x + 120},{y - 114}" fill="#7a3e22" stroke="{INK}" '
        f'stroke-width="2.6" stroke-linejoin="round"/>')
    add(f'<rect x="{x + 80}" y="{y - 176}" width="16" height="34" fill="#8c6a4a" stroke="{INK}" stroke-width="2"/>')
    # Attic window, two floors of windows, a cellar grate.
    add(f'<circle cx="{x + 55}" cy="{y - 136}" r="10" fill="#f3d98c" stroke="{INK}" stroke-width="1.8"/>')
    for fx in (14, 80):
        for fy in (100, 62):
            add(f'<rect x="{x + fx}" y="{y - fy}" width="16" height="20" fill="#f3d98c" stroke="{INK}" stroke-width="1.6"/>')
    add(f'<rect x="{x + 42}" y="{y - 40}" width="26" height="40" fill="#5a3420" stroke="{INK}" stroke-width="1.8"/>')
    add(f'<rect x="{x + 14}" y="{y - 14}" width="20" height="8" fill="#3a2414" stroke="{INK}"/>')
    # The clock sign over the door.
    add(f'<line x1="{x + 110}" y1="{y - 70}" x2="{x + 138}" y2="{y - 70}" stroke="{INK}" stroke-width="3"/>')
    add(f'<circle cx="{x + 138}" cy="{y - 54}" r="14" fill="url(#brass)" stroke="{INK}" stroke-width="2"/>')
    add(f'<path d="M {x + 138} {y - 54} v -9 M {x + 138} {y - 54} h 6" stroke="{INK}" stroke-width="2"/>')
    tree(x - 30, y - 20, 18)


def clock_tower():
    x, y = 1300, 305
    add(f'<rect x="{x - 28}" y="{y - 190}" width="64" height="190" fill="#2a1a0c" opacity="0.18"/>')
    add(f'<path d="M {x - 34} {y} L {x - 26} {y - 190} L {x + 26} {y - 190} L {x + 34} {y} Z" fill="#d8c49a" '
        f'stroke="{INK}" stroke-width="2.6"/>')
    for k in range(1, 9):
        add(f'<line x1="{x - 33 + k * 0.9:.1f}" y1="{y - k * 21}" x2="{x + 33 - k * 0.9:.1f}" y2="{y - k * 21}" '
            f'stroke="{INK}" stroke-width="0.8" opacity="0.45"/>')
    add(f'<polygon points="{x - 34},{y - 190} {x},{y - 250} {x + 34},{y - 190}" fill="#6e5a44" stroke="{INK}" stroke-width="2.6"/>')
    add(f'<path d="M {x} {y - 250} v -18" stroke="{INK}" stroke-width="3"/>')
    add(f'<circle cx="{x}" cy="{y - 150}" r="24" fill="#f4e6c0" stroke="url(#brass)" stroke-width="7"/>')
    add(f'<circle cx="{x}" cy="{y - 150}" r="27.5" fill="none" stroke="{INK}" stroke-width="1.5"/>')
    for k in range(12):
        a = 2 * math.pi * k / 12
        add(f'<line x1="{x + 17 * math.cos(a):.1f}" y1="{y - 150 + 17 * math.sin(a):.1f}" '
            f'x2="{x + 21 * math.cos(a):.1f}" y2="{y - 150 + 21 * math.sin(a):.1f}" stroke="{INK}" stroke-width="1.6"/>')
    # The hands stopped at ten to midnight.
    add(f'<path d="M {x} {y - 150} L {x - 6} {y - 166} M {x} {y - 150} L {x + 1} {y - 170}" stroke="{INK}" stroke-width="2.4" stroke-linecap="round"/>')
    add(f'<path d="M {x - 10} {y} v -34 a 10 10 0 0 1 20 0 v 34 Z" fill="#6b4226" stroke="{INK}" stroke-width="1.8"/>')
    for tx, ty in ((1180, 320), (1420, 310), (1460, 335), (1150, 335)):
        tree(tx, ty, 16, "#9a9452")


def compass_rose():
    cx, cy = 1490, 820
    add(f'<circle cx="{cx}" cy="{cy}" r="46" fill="#efe2bf" stroke="{INK}" stroke-width="2"/>')
    add(f'<circle cx="{cx}" cy="{cy}" r="40" fill="none" stroke="#b8862e" stroke-width="2.5"/>')
    for k in range(8):
        a = math.pi / 2 + k * math.pi / 4
        r = 38 if k % 2 == 0 else 24
        p = (cx + r * math.cos(a), cy - r * math.sin(a))
        l = (cx + 7 * math.cos(a + math.pi / 2), cy - 7 * math.sin(a + math.pi / 2))
        rr = (cx + 7 * math.cos(a - math.pi / 2), cy - 7 * math.sin(a - math.pi / 2))
        fill = "#7d5518" if k % 2 == 0 else "#c99a3c"
        add(f'<polygon points="{p[0]:.1f},{p[1]:.1f} {l[0]:.1f},{l[1]:.1f} {cx},{cy} {rr[0]:.1f},{rr[1]:.1f}" '
            f'fill="{fill}" stroke="{INK}" stroke-width="1"/>')
    add(f'<text x="{cx}" y="{cy - 50}" font-family="DejaVu Serif" font-weight="bold" font-size="18" fill="{INK}" '
        f'text-anchor="middle">N</text>')


def cartouche():
    cx, cy = 800, 110
    add(f'<path d="M {cx - 170} {cy - 34} h 340 q 22 0 26 34 q -4 34 -26 34 h -340 q -22 0 -26 -34 q 4 -34 26 -34 Z" '
        f'fill="#efe2bf" stroke="url(#brass)" stroke-width="7"/>')
    add(f'<path d="M {cx - 170} {cy - 34} h 340 q 22 0 26 34 q -4 34 -26 34 h -340 q -22 0 -26 -34 q 4 -34 26 -34 Z" '
        f'fill="none" stroke="{INK}" stroke-width="1.5"/>')
    add(f'<text x="{cx}" y="{cy + 15}" font-family="DejaVu Serif" font-style="italic" font-weight="bold" '
        f'font-size="44" fill="{INK}" text-anchor="middle" letter-spacing="4">Brasswick</text>')


def border():
    add(f'<rect x="8" y="8" width="{W - 16}" height="{H - 16}" fill="none" stroke="#7d5518" stroke-width="6"/>')
    add(f'<rect x="18" y="18" width="{W - 36}" height="{H - 36}" fill="none" stroke="{INK}" stroke-width="1.5"/>')


def main():
    defs()
    ground()
    roads()
    harbour()
    garden()
    street_houses()
    town_square()
    house_of_the_clockmaker()
    chapel()
    clock_tower()
    for tx, ty, r in ((120, 420, 22), (170, 470, 18), (760, 230, 20), (820, 260, 16), (980, 760, 20),
                      (1050, 800, 18), (1530, 450, 22), (1480, 500, 18), (700, 800, 22), (620, 830, 18)):
        tree(tx, ty, r)
    compass_rose()
    cartouche()
    border()
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
           + "\n".join(parts) + "\n</svg>\n")
    Path(__file__).with_name("town_map.svg").write_text(svg)


if __name__ == "__main__":
    main()
