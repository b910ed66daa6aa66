# Places a drawn location's findable objects and writes its layout.xml: shared by the drawing
# scripts of the locations whose objects are the house's drawings scattered anew
# (content-src/TownSquare/draw_street.py, content-src/ClockTower/draw_tower.py). Standard
# library only; a seeded random makes every run give the same files.
import os
import re
import shutil


def svg_size(path):
    head = re.search(r"<svg\b[^>]*>", open(path, encoding="utf-8").read(), re.S).group(0)
    return (float(re.search(r"\swidth=\"([0-9.]+)", head).group(1)),
            float(re.search(r"\sheight=\"([0-9.]+)", head).group(1)))


def copy_drawings(root, objects, dest):
    """objects: (name, word, source folder, width) rows; copies each drawing into dest and
    returns (name, word, width, height) with the height the drawing's own shape gives."""
    out = []
    for name, word, folder, w in objects:
        src = os.path.join(root, "content-src", folder, name + ".svg")
        shutil.copyfile(src, os.path.join(dest, name + ".svg"))
        sw, sh = svg_size(src)
        out.append((name, word, w, round(w * sh / sw)))
    return out


def object_line(location, name, word, x, y, w, h, rot, width, height):
    amin = ((x - w / 2) / width, 1 - (y + h / 2) / height)
    amax = ((x + w / 2) / width, 1 - (y - h / 2) / height)
    return ('    <object name="%s" word="%s" picture="Images/%s/%s" x="%d" y="%d" width="%d" height="%d" '
            'rotation="%d" type="active" anchorMin="%.4f %.4f" anchorMax="%.4f %.4f"/>' % (
                name, word, location, name, x, y, w, h, rot, amin[0], amin[1], amax[0], amax[1]))


def write_layout(root, location, header, attributes, lines, names, groups, need):
    """Writes content/Resources/Images/LOCATION/layout.xml: the objects, the groups
    ({name: "a,b"}), the need object and four fixed lists of eight taken in turn."""
    text = ['<?xml version="1.0" encoding="utf-8"?>', header,
            '<layout location="%s" %s pictureScale="1.5" background="Images/%s/background">' % (
                location, attributes, location),
            "  <objects>"] + lines + ["  </objects>", "  <groups>"]
    text += ['    <group name="%s" items="%s"/>' % g for g in sorted(groups.items())]
    text += ["  </groups>", '  <need items="%s"/>' % need, "  <lists>"]
    for play in range(4):
        pick = [n for n in names[play::4] if n != need][:8]
        text.append('    <list play="%d" items="%s"/>' % (play + 1, " ".join(pick)))
    text += ["  </lists>", "</layout>"]
    out = os.path.join(root, "content", "Resources", "Images", location)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "layout.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(text) + "\n")
