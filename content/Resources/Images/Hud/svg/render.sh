#!/usr/bin/env bash
# Renders the HUD pictures: svg/NAME.svg -> NAME.png beside this folder (needs rsvg-convert,
# Debian package librsvg2-bin). The game loads the PNGs; the SVGs are their sources.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
for svg in "$here"/*.svg; do
  name="$(basename "$svg" .svg)"
  rsvg-convert "$svg" -o "$here/../$name.png"
done
