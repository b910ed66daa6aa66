#!/usr/bin/env python3
# Draws the Cellar's own pictures as SVG: the vaulted cellar with its shelf, barrels, table,
# wine rack and the lock board of four keyholes (background.svg), and the four keys whose
# colours the board's keyhole rings repeat (brass, iron, silver, copper). The other objects of
# the cellar are the house's own drawings (see CREDITS.txt). Standard library only.
#
#   content-src/Cellar/draw_cellar.py      writes the SVGs beside itself
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))

# name: (light, middle, dark) of the metal, the bow's shape
KEYS = {
    "brass_key": (("#f6d98a", "#c0902f", "#5a3c0e"), "trefoil"),
    "iron_key": (("#b8b0a4", "#6a625a", "#2a2622"), "ring"),
    "silver_key": (("#ffffff", "#c8ccd0", "#6a7078"), "heart"),
    "copper_key": (("#f4b48a", "#b8602e", "#4e220a"), "square"),
}
# Keyhole plates of the board, in background pixels: centre x, y and the key they wait for.
PLATES = [(800, 215, "brass_key"), (920, 215, "iron_key"), (800, 345, "silver_key"), (920, 345, "copper_key")]

BOWS = {
    "trefoil": 'M40 28 C40 20 34 14 28 16 C28 6 14 4 12 14 C2 14 2 28 8 28 C2 28 2 42 12 42 C14 52 28 50 28 40 '
               'C34 42 40 36 40 28 Z M28 22 A6 6 0 1 0 28.01 22 Z',
    "ring": 'M40 28 A18 18 0 1 0 39.99 28.5 Z M31 28 A9 9 0 1 1 31 27.99 Z',
    "heart": 'M40 28 C40 18 30 10 22 18 C14 8 2 14 4 26 C6 36 16 44 22 48 C30 42 40 36 40 28 Z '
             'M22 24 A5 5 0 1 0 22.01 24 Z',
    "square": 'M6 10 H38 V46 H6 Z M14 18 H30 V38 H14 Z',
}


def key_svg(name, colours, bow):
    light, middle, dark = colours
    return f'''<!-- {name}: drawn for Curio (CC0) -->
<svg xmlns="http://www.w3.org/2000/svg" width="150" height="56" viewBox="0 0 150 56">
  <defs>
    <linearGradient id="metal" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{light}"/><stop offset="0.5" stop-color="{middle}"/><stop offset="1" stop-color="{dark}"/>
    </linearGradient>
  </defs>
  <g stroke="#22140a" stroke-width="2.4" stroke-linejoin="round" fill="url(#metal)">
    <path fill-rule="evenodd" d="{BOWS[bow]}"/>
    <path d="M40 22 h6 v12 h-6 Z"/>
    <path d="M48 23 h4 v10 h-4 Z"/>
    <path d="M52 25 h80 v6 h-80 Z"/>
    <path d="M114 31 v15 h7 v-7 h5 v9 h6 v-9 h4 v-9 Z"/>
    <path d="M132 24 c4 0 6 2 6 4 s-2 4 -6 4 Z"/>
  </g>
  <path d="M54 26.5 h76" stroke="#fff6dc" stroke-opacity="0.75" stroke-width="1.4"/>
</svg>
'''


def stones(rnd):
    out = []
    for row in range(0, 18):
        y = row * 50
        offset = 0 if row % 2 == 0 else 45
        x = -offset
        while x < 1600:
            w = rnd.randint(70, 120)
            shade = rnd.randint(0, 30)
            out.append(f'<rect x="{x + 2}" y="{y + 2}" width="{w - 4}" height="46" rx="9" '
                       f'fill="rgb({96 + shade},{74 + shade},{52 + shade // 2})" stroke="#2e2014" stroke-width="2"/>')
            x += w
    return "\n    ".join(out)


def barrel(x, y, w, h):
    return f'''<g>
      <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{w * 0.28:.0f}" fill="url(#barrelWood)" stroke="#1e1008" stroke-width="3"/>
      <path d="M{x + w * 0.25:.0f} {y + 4} v{h - 8} M{x + w * 0.5:.0f} {y} v{h} M{x + w * 0.75:.0f} {y + 4} v{h - 8}" stroke="#2e180a" stroke-opacity="0.6" stroke-width="2"/>
      <rect x="{x - 3}" y="{y + h * 0.18:.0f}" width="{w + 6}" height="14" rx="5" fill="#4a4038" stroke="#1a1410" stroke-width="2"/>
      <rect x="{x - 3}" y="{y + h * 0.72:.0f}" width="{w + 6}" height="14" rx="5" fill="#4a4038" stroke="#1a1410" stroke-width="2"/>
      <ellipse cx="{x + w / 2:.0f}" cy="{y + 6}" rx="{w / 2 - 6:.0f}" ry="12" fill="#6a4424" stroke="#1e1008" stroke-width="2"/>
    </g>'''


def plate(x, y, key):
    light, middle, dark = KEYS[key][0]
    return f'''<g>
      <rect x="{x - 50}" y="{y - 52}" width="100" height="104" rx="14" fill="url(#brassPlate)" stroke="#2a1806" stroke-width="3"/>
      <circle cx="{x}" cy="{y}" r="38" fill="none" stroke="{middle}" stroke-width="9"/>
      <circle cx="{x}" cy="{y}" r="38" fill="none" stroke="{dark}" stroke-width="1.5"/>
      <path d="M{x} {y - 20} a11 11 0 0 1 7 19 l6 24 h-26 l6 -24 a11 11 0 0 1 7 -19 Z" fill="#120a04"/>
      <circle cx="{x - 40}" cy="{y - 42}" r="4" fill="#5a3a10"/><circle cx="{x + 40}" cy="{y - 42}" r="4" fill="#5a3a10"/>
      <circle cx="{x - 40}" cy="{y + 42}" r="4" fill="#5a3a10"/><circle cx="{x + 40}" cy="{y + 42}" r="4" fill="#5a3a10"/>
    </g>'''


def background():
    rnd = random.Random(7)
    plates = "\n    ".join(plate(x, y, k) for x, y, k in PLATES)
    racks = []
    for row in range(6):
        for col in range(3):
            cx, cy = 1420 + col * 60, 250 + row * 100
            racks.append(f'<circle cx="{cx}" cy="{cy}" r="22" fill="#1a0e06" stroke="#5a3418" stroke-width="4"/>')
            if (row + col) % 3 != 1:
                racks.append(f'<circle cx="{cx}" cy="{cy}" r="15" fill="#2e4a2a" stroke="#0e1a0c" stroke-width="2"/>'
                             f'<circle cx="{cx - 5}" cy="{cy - 5}" r="4" fill="#9ac08a" fill-opacity="0.5"/>')
    racks = "\n    ".join(racks)
    return f'''<!-- background: the Cellar, drawn for Curio (CC0). 1600x900 reference. -->
<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="900" viewBox="0 0 1600 900">
  <defs>
    <radialGradient id="lamp" cx="860" cy="300" r="1000" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ffd890" stop-opacity="0.45"/><stop offset="0.5" stop-color="#a06a30" stop-opacity="0.15"/>
      <stop offset="1" stop-color="#0c0602" stop-opacity="0.7"/>
    </radialGradient>
    <linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5a4230"/><stop offset="1" stop-color="#2a1c10"/>
    </linearGradient>
    <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#9a6432"/><stop offset="0.6" stop-color="#6a3e1a"/><stop offset="1" stop-color="#3a200c"/>
    </linearGradient>
    <linearGradient id="woodV" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#3a200c"/><stop offset="0.5" stop-color="#7a4a22"/><stop offset="1" stop-color="#3a200c"/>
    </linearGradient>
    <linearGradient id="barrelWood" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#3a2010"/><stop offset="0.45" stop-color="#8a5a2c"/><stop offset="1" stop-color="#2e180a"/>
    </linearGradient>
    <linearGradient id="brassPlate" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#f0d08a"/><stop offset="0.5" stop-color="#b08434"/><stop offset="1" stop-color="#5a3c10"/>
    </linearGradient>
  </defs>
  <rect width="1600" height="900" fill="#3a2a1c"/>
  <g>
    {stones(rnd)}
  </g>
  <!-- the vault -->
  <path d="M0 0 H1600 V140 Q800 -60 0 140 Z" fill="#1e140c"/>
  <path d="M0 140 Q800 -60 1600 140" fill="none" stroke="#6a4e34" stroke-width="10"/>
  <!-- floor of flagstones -->
  <path d="M0 720 H1600 V900 H0 Z" fill="url(#floor)"/>
  <path d="M0 760 H1600 M0 820 H1600 M120 720 L80 900 M380 720 L360 900 M640 720 L640 900 M900 720 L920 900 M1160 720 L1200 900 M1420 720 L1480 900"
        stroke="#1a1008" stroke-width="3" stroke-opacity="0.7"/>
  <!-- the shelf on the left -->
  <rect x="40" y="120" width="22" height="620" fill="url(#woodV)" stroke="#1a0e06" stroke-width="2"/>
  <rect x="410" y="120" width="22" height="620" fill="url(#woodV)" stroke="#1a0e06" stroke-width="2"/>
  <rect x="62" y="130" width="348" height="590" fill="#20140a" fill-opacity="0.55"/>
  <rect x="30" y="250" width="412" height="20" fill="url(#wood)" stroke="#1a0e06" stroke-width="2"/>
  <rect x="30" y="420" width="412" height="20" fill="url(#wood)" stroke="#1a0e06" stroke-width="2"/>
  <rect x="30" y="590" width="412" height="20" fill="url(#wood)" stroke="#1a0e06" stroke-width="2"/>
  <!-- the lock board on the back wall -->
  <rect x="716" y="128" width="288" height="306" rx="10" fill="url(#woodV)" stroke="#1a0e06" stroke-width="4"/>
  <rect x="730" y="142" width="260" height="278" rx="6" fill="#3a2210" stroke="#6a4420" stroke-width="2"/>
  <path d="M860 100 v28" stroke="#2a1a0c" stroke-width="5"/><circle cx="860" cy="96" r="8" fill="#8a6a3a" stroke="#2a1a0c" stroke-width="2"/>
    {plates}
  <!-- barrels -->
  {barrel(450, 610, 130, 230)}
  {barrel(590, 640, 120, 210)}
  <!-- the table -->
  <rect x="1000" y="600" width="370" height="24" fill="url(#wood)" stroke="#1a0e06" stroke-width="2"/>
  <rect x="1020" y="624" width="22" height="190" fill="url(#woodV)" stroke="#1a0e06" stroke-width="2"/>
  <rect x="1328" y="624" width="22" height="190" fill="url(#woodV)" stroke="#1a0e06" stroke-width="2"/>
  <rect x="1042" y="740" width="286" height="14" fill="url(#wood)" stroke="#1a0e06" stroke-width="2"/>
  <!-- the wine rack -->
  <rect x="1386" y="210" width="190" height="600" fill="#2a1a0c" stroke="#1a0e06" stroke-width="3"/>
    {racks}
  <!-- the hanging lamp's light -->
  <rect width="1600" height="900" fill="url(#lamp)"/>
</svg>
'''


def main():
    with open(os.path.join(HERE, "background.svg"), "w", encoding="utf-8") as f:
        f.write(background())
    for name, (colours, bow) in KEYS.items():
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(key_svg(name, colours, bow))


main()
