#!/usr/bin/env bash
# Draws the screens listed in tests/e2e/golden/screens.txt headless and compares each with
# its stored picture, within the tolerance the list gives it.
#   golden_screens.sh CURIO SOURCE COMPARE [NAME...]   (COMPARE: the png_compare tool)
# Only the named screens when names are given. CURIO_UPDATE_GOLDEN=1 stores the pictures
# anew instead (look at them before committing). A picture that does not match is kept as
# $TMPDIR/curio-golden-<name>.png, with its differences in curio-golden-<name>-diff.png.
set -u
curio="$1"; src="$2"; compare="$3"; shift 3
golden="$src/tests/e2e/golden"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
keep="${TMPDIR:-/tmp}"
failed=0; checked=0

wanted() {
  [ $# -eq 1 ] && return 0
  local name="$1"; shift
  for w in "$@"; do [ "$w" = "$name" ] && return 0; done
  return 1
}

while read -r name scene size dpi frame tolerance share; do
  case "$name" in ''|'#'*) continue ;; esac
  wanted "$name" "$@" || continue
  shot="$work/$name.png"
  args=(--headless --content "$src/content" --data-dir "$work/data-$name" --size "$size" --dpi "$dpi"
        --frames "$frame" --screenshot "$frame:$shot")
  # A replay steps the frame time and seed of its record: another frame time would move its
  # taps off what they were aimed at.
  case "$scene" in
    -) args+=(--fixed-dt 0.0166 --seed 1) ;;
    replay:*) args+=(--replay "$src/tests/e2e/${scene#replay:}") ;;
    *) args+=(--scene "$scene" --fixed-dt 0.0166 --seed 1) ;;
  esac
  if ! "$curio" "${args[@]}" > "$work/$name.log" 2>&1 || [ ! -s "$shot" ]; then
    cat "$work/$name.log"; echo "FAIL: $name: the run did not draw frame $frame"; failed=1; continue
  fi
  if [ -n "${CURIO_UPDATE_GOLDEN:-}" ]; then
    cp "$shot" "$golden/$name.png"; echo "stored $golden/$name.png"; continue
  fi
  [ -f "$golden/$name.png" ] || { echo "FAIL: $name: no stored picture; run with CURIO_UPDATE_GOLDEN=1 and look at it"; failed=1; continue; }
  checked=$((checked + 1))
  if ! result=$("$compare" "$golden/$name.png" "$shot" --tolerance "$tolerance" --max-share "$share" \
                --diff "$work/$name-diff.png"); then
    cp "$shot" "$keep/curio-golden-$name.png"
    [ -f "$work/$name-diff.png" ] && cp "$work/$name-diff.png" "$keep/curio-golden-$name-diff.png"
    echo "FAIL: $name: $result (see $keep/curio-golden-$name.png)"; failed=1; continue
  fi
  echo "$name: $result"
done < "$golden/screens.txt"

[ "$failed" -eq 0 ] || exit 1
[ -n "${CURIO_UPDATE_GOLDEN:-}" ] || [ "$checked" -gt 0 ] || { echo "FAIL: no screen was compared"; exit 1; }
echo "golden screens: ok"
