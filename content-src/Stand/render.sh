#!/usr/bin/env bash
# Renders the stand's pictures: content-src/Stand/NAME.svg -> content/Resources/Images/Stand/.
#   rewards (the clock parts): NAME.png earned, NAME_unearned.png a faded sepia engraving
#   indicators: indicator_KIND.png earned, indicator_KIND_off.png dull and faded
#   lock.png, sparkle.png as drawn
# Needs rsvg-convert (librsvg2-bin) and convert (imagemagick). The PNGs carry no time stamps,
# so running it twice gives the same files. scripts/render-art runs it too.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/../../content/Resources/Images/Stand"
mkdir -p "$out"
png_opts=(-strip -define png:exclude-chunks=date,time -define png:compression-level=9)

for svg in "$here"/*.svg; do
  name="$(basename "$svg" .svg)"
  rsvg-convert "$svg" -o "$out/$name.png.tmp"
  convert "$out/$name.png.tmp" "${png_opts[@]}" "$out/$name.png"
  case "$name" in
    lock | sparkle) ;;
    indicator_*)
      # Not earned yet: the badge greyed and faded, its shape still readable.
      convert "$out/$name.png" -modulate 70,15 -channel A -evaluate multiply 0.75 +channel \
        "${png_opts[@]}" "$out/${name}_off.png" ;;
    *)
      # Not earned yet: the part as a faded sepia engraving, its shape and details still there.
      convert "$out/$name.png" -set colorspace sRGB -colorspace Gray -sepia-tone 80% \
        -brightness-contrast -38x-25 -channel A -evaluate multiply 0.65 +channel \
        "${png_opts[@]}" "$out/${name}_unearned.png" ;;
  esac
  rm -f "$out/$name.png.tmp"
done
echo "render: stand pictures in ${out#"$here"/../../}"
