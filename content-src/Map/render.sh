#!/usr/bin/env bash
# Renders the map's pictures: content-src/Map/*.svg -> content/Resources/Images/Map/*.png
# (needs rsvg-convert and convert: Debian packages librsvg2-bin and imagemagick). The town map
# is drawn at 2400 x 1350 so that the map stays sharp at its largest zoom on a wide phone.
# draw_town.py and draw_buttons.py write the SVGs; run them first after changing a drawing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/../../content/Resources/Images/Map"
mkdir -p "$out"
raw="$(mktemp --suffix=.png)"
trap 'rm -f "$raw"' EXIT
for svg in "$here"/*.svg; do
  name="$(basename "$svg" .svg)"
  png="$out/$name.png"
  [ "${1:-}" = "--force" ] || [ ! -f "$png" ] || [ "$svg" -nt "$png" ] || continue
  if [ "$name" = town_map ]; then
    rsvg-convert -w 2400 -h 1350 "$svg" -o "$raw"
    # No alpha and a little less colour depth keep the big picture small.
    convert "$raw" -alpha off -posterize 48 -strip -define png:exclude-chunks=date,time \
      -define png:compression-level=9 "png:$png.tmp"
    rm -f "$raw"
  else
    rsvg-convert "$svg" -o "$raw"
    convert "$raw" -strip -define png:exclude-chunks=date,time -define png:compression-level=9 "png:$png.tmp"
    rm -f "$raw"
  fi
  mv "$png.tmp" "$png"
done
