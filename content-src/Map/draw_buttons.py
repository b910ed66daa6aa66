#!/usr/bin/env python3
"""Draws the map's button pictures as SVG files beside this script.

medallion_<Location>.svg  the open look of a location's button: a brass ring round a
                          parchment face with the place's emblem
medallion_locked.svg      laid over a closed location's medallion: darkened, with a padlock
current_ring.svg          the glow round the current location's medallion
pointer_arrow.svg         the brass arrow that points at the house when the current location
                          is one of its rooms
stars_0..3.svg            the stars a location earned, in three slots
house_bunch.svg           the Clockmaker's House: its button on the map and the panel its
                          rooms open on
"""
import math
from pathlib import Path

HERE = Path(__file__).parent
INK = "#4a3320"
DEFS = '''<defs>
  <radialGradient id="brass" cx="0.35" cy="0.3" r="0.85">
    <stop offset="0" stop-color="#fdecb0"/><stop offset="0.5" stop-color="#cf9f40"/><stop offset="1" stop-color="#7a5216"/>
  </radialGradient>
  <radialGradient id="face" cx="0.45" cy="0.4" r="0.7">
    <stop offset="0" stop-color="#fbf0d2"/><stop offset="1" stop-color="#dcc394"/>
  </radialGradient>
  <radialGradient id="gold" cx="0.4" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#fff2b8"/><stop offset="0.5" stop-color="#f0c24a"/><stop offset="1" stop-color="#a8741c"/>
  </radialGradient>
  <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0.55" stop-color="#fff0b0" stop-opacity="0"/><stop offset="0.68" stop-color="#ffe58a" stop-opacity="0.95"/>
    <stop offset="0.8" stop-color="#f0b840" stop-opacity="0.6"/><stop offset="1" stop-color="#f0b840" stop-opacity="0"/>
  </radialGradient>
</defs>'''

# Each place's emblem, drawn in a 100 x 100 box centred at (50, 50).
EMBLEMS = {
    "Workshop":  # a gear
        '<g transform="translate(50 50)">' + "".join(
            f'<rect x="-6" y="-31" width="12" height="12" fill="{INK}" transform="rotate({k * 45})"/>' for k in range(8)) +
        f'<circle r="22" fill="{INK}"/><circle r="9" fill="#f1e0b8"/></g>',
    "Kitchen":  # a kettle
        f'<path d="M 26 70 Q 24 40 50 38 Q 76 40 74 70 Z" fill="{INK}"/><rect x="22" y="68" width="56" height="7" rx="3" fill="{INK}"/>'
        f'<path d="M 34 40 Q 50 14 66 40" fill="none" stroke="{INK}" stroke-width="6"/>'
        f'<path d="M 72 52 L 88 40 L 86 48 L 74 62 Z" fill="{INK}"/><circle cx="50" cy="36" r="5" fill="{INK}"/>',
    "Attic":  # a trunk
        f'<rect x="20" y="40" width="60" height="38" rx="4" fill="{INK}"/><path d="M 20 44 Q 50 22 80 44 Z" fill="{INK}"/>'
        f'<rect x="24" y="52" width="52" height="4" fill="#f1e0b8"/><rect x="45" y="50" width="10" height="12" fill="#f1e0b8"/>',
    "HarbourStreet":  # an anchor
        f'<g fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"><circle cx="50" cy="24" r="7"/>'
        f'<path d="M 50 31 V 80 M 34 42 H 66 M 22 60 Q 26 80 50 80 Q 74 80 78 60"/></g>'
        f'<path d="M 16 62 L 28 56 L 26 68 Z M 84 62 L 72 56 L 74 68 Z" fill="{INK}"/>',
    "Library":  # an open book
        f'<path d="M 50 36 Q 34 26 16 30 V 74 Q 34 70 50 78 Q 66 70 84 74 V 30 Q 66 26 50 36 Z" fill="{INK}"/>'
        f'<path d="M 50 40 V 74" stroke="#f1e0b8" stroke-width="3"/>'
        + "".join(f'<path d="M {a} {y} Q {b} {y - 3} {c} {y}" stroke="#f1e0b8" stroke-width="2" fill="none"/>'
                  for y in (44, 52, 60) for a, b, c in ((22, 33, 45), (55, 67, 78))),
    "Garden":  # a flower with leaves
        f'<path d="M 50 52 V 84" stroke="{INK}" stroke-width="6"/><path d="M 50 72 Q 30 70 26 56 Q 44 56 50 72 Z M 50 66 Q 68 62 74 50 Q 56 50 50 66 Z" fill="{INK}"/>'
        + "".join(f'<ellipse cx="50" cy="24" rx="8" ry="14" fill="{INK}" transform="rotate({k * 60} 50 38)"/>' for k in range(6))
        + '<circle cx="50" cy="38" r="7" fill="#f1e0b8"/>',
    "ChapelWindow":  # a rose window
        f'<circle cx="50" cy="50" r="32" fill="{INK}"/>' + "".join(
            f'<path d="M 50 50 L {50 + 26 * math.cos(2 * math.pi * k / 8):.1f} {50 + 26 * math.sin(2 * math.pi * k / 8):.1f}" '
            f'stroke="#f1e0b8" stroke-width="3"/>' for k in range(8)) +
        '<circle cx="50" cy="50" r="26" fill="none" stroke="#f1e0b8" stroke-width="3"/>'
        '<circle cx="50" cy="50" r="9" fill="#c24a3a" stroke="#f1e0b8" stroke-width="3"/>',
    "Cellar":  # a key
        f'<g fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"><circle cx="32" cy="38" r="13"/>'
        f'<path d="M 42 48 L 76 80 M 62 66 L 70 58 M 70 74 L 78 66"/></g>',
    "TownSquare":  # a fountain
        f'<path d="M 18 70 H 82 L 76 82 H 24 Z" fill="{INK}"/><rect x="45" y="36" width="10" height="36" fill="{INK}"/>'
        f'<path d="M 30 36 H 70 L 64 42 H 36 Z" fill="{INK}"/>'
        f'<g fill="none" stroke="{INK}" stroke-width="3.5"><path d="M 50 32 Q 32 14 22 62"/><path d="M 50 32 Q 68 14 78 62"/>'
        f'<path d="M 50 32 V 14"/></g>',
    "ClockTower":  # a clock face
        f'<circle cx="50" cy="50" r="33" fill="{INK}"/><circle cx="50" cy="50" r="26" fill="#f1e0b8"/>'
        + "".join(f'<rect x="48.5" y="26" width="3" height="6" fill="{INK}" transform="rotate({k * 30} 50 50)"/>' for k in range(12))
        + f'<path d="M 50 50 L 41 36 M 50 50 L 51 29" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
}


def svg(size, body, view=200):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {view} {view}">\n'
            f'{DEFS}\n{body}\n</svg>\n')


def medallion(emblem):
    return svg(192, f'''<circle cx="104" cy="106" r="88" fill="#1c1008" opacity="0.35"/>
<circle cx="100" cy="100" r="88" fill="url(#brass)" stroke="{INK}" stroke-width="3"/>
<circle cx="100" cy="100" r="72" fill="url(#face)" stroke="#6e4a1c" stroke-width="3"/>
{''.join(f'<circle cx="{100 + 80 * math.cos(2 * math.pi * k / 12):.1f}" cy="{100 + 80 * math.sin(2 * math.pi * k / 12):.1f}" r="3" fill="#7a5216"/>' for k in range(12))}
<path d="M 48 62 A 64 64 0 0 1 130 40" fill="none" stroke="#fffbe8" stroke-width="5" opacity="0.5" stroke-linecap="round"/>
<g transform="translate(45 45) scale(1.1)">{emblem}</g>''')


def locked():
    return svg(192, f'''<circle cx="100" cy="100" r="88" fill="#20160e" opacity="0.62"/>
<circle cx="100" cy="100" r="72" fill="#3a2c20" opacity="0.55"/>
<path d="M 74 98 V 78 a 26 26 0 0 1 52 0 V 98" fill="none" stroke="#4a4036" stroke-width="16"/>
<path d="M 74 98 V 78 a 26 26 0 0 1 52 0 V 98" fill="none" stroke="#b8b0a0" stroke-width="9"/>
<rect x="60" y="94" width="80" height="64" rx="10" fill="url(#brass)" stroke="{INK}" stroke-width="4"/>
<circle cx="100" cy="118" r="9" fill="{INK}"/><path d="M 95 122 L 92 142 H 108 L 105 122 Z" fill="{INK}"/>''')


def ring():
    rays = "".join(
        f'<path d="M 100 6 L 106 26 L 94 26 Z" fill="#ffe58a" opacity="0.85" transform="rotate({k * 30} 100 100)"/>'
        for k in range(12))
    return svg(256, f'''<circle cx="100" cy="100" r="98" fill="url(#glow)"/>{rays}
<circle cx="100" cy="100" r="78" fill="none" stroke="#fff3c0" stroke-width="5"/>
<circle cx="100" cy="100" r="84" fill="none" stroke="#d89a2a" stroke-width="3"/>''')


def arrow():
    return svg(160, f'''<path d="M 104 186 L 40 104 H 76 V 20 H 132 V 104 H 168 Z" fill="#1c1008" opacity="0.35"/>
<path d="M 100 180 L 36 98 H 72 V 14 H 128 V 98 H 164 Z" fill="url(#gold)" stroke="{INK}" stroke-width="7"
 stroke-linejoin="round"/>
<path d="M 84 28 V 104 H 62" fill="none" stroke="#fffbe0" stroke-width="6" opacity="0.55" stroke-linecap="round"/>''')


def stars(n):
    out = []
    for k in range(3):
        cx, cy = 40 + k * 60, 38 - (8 if k == 1 else 0)
        pts = []
        for i in range(10):
            r = 26 if i % 2 == 0 else 11
            a = -math.pi / 2 + i * math.pi / 5
            pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
        pts = " ".join(pts)
        if k < n:
            out.append(f'<polygon points="{pts}" fill="url(#gold)" stroke="#6a4212" stroke-width="3.5" stroke-linejoin="round"/>')
        else:
            out.append(f'<polygon points="{pts}" fill="#3a2a1a" fill-opacity="0.7" stroke="#b09060" stroke-width="3" stroke-linejoin="round"/>')
    body = ('<path d="M 6 40 Q 100 70 194 40 L 194 58 Q 100 88 6 58 Z" fill="#5a3a1e" stroke="#2a1a0c" stroke-width="2"/>'
            + "".join(out))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="240" height="96" viewBox="0 0 200 80">\n'
            f'{DEFS}\n{body}\n</svg>\n')


def house_bunch():
    # A parchment card in a brass frame with the house drawn faintly: rooms' buttons sit on it.
    windows = "".join(
        f'<rect x="{x}" y="{y}" width="34" height="40" fill="#f3d98c" stroke="{INK}" stroke-width="2.5" opacity="0.8"/>'
        for x, y in ((56, 96), (110, 96), (56, 150), (110, 150)))
    return svg(512, f'''<rect x="8" y="8" width="184" height="184" rx="18" fill="url(#brass)" stroke="{INK}" stroke-width="3"/>
<rect x="18" y="18" width="164" height="164" rx="12" fill="url(#face)" stroke="#6e4a1c" stroke-width="2"/>
<g opacity="0.85">
<rect x="44" y="84" width="112" height="104" fill="#e6cf9f" stroke="{INK}" stroke-width="3"/>
<polygon points="34,86 100,30 166,86" fill="#8c4a2a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
<rect x="124" y="38" width="14" height="30" fill="#8c6a4a" stroke="{INK}" stroke-width="2.5"/>
<circle cx="100" cy="64" r="9" fill="#f3d98c" stroke="{INK}" stroke-width="2.5"/>
{windows}
<rect x="88" y="150" width="24" height="38" fill="#5a3420" stroke="{INK}" stroke-width="2.5"/>
</g>''')


def main():
    for name, emblem in EMBLEMS.items():
        (HERE / f"medallion_{name}.svg").write_text(medallion(emblem))
    (HERE / "medallion_locked.svg").write_text(locked())
    (HERE / "current_ring.svg").write_text(ring())
    (HERE / "pointer_arrow.svg").write_text(arrow())
    for n in range(4):
        (HERE / f"stars_{n}.svg").write_text(stars(n))
    (HERE / "house_bunch.svg").write_text(house_bunch())


if __name__ == "__main__":
    main()
