#!/usr/bin/env bash
# The program runs the demo headless, and points at the file and line of a broken scene.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$curio" --headless --frames 300 --fixed-dt 0.0166 --data-dir "$work/data" --content "$src/content" \
  > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "the demo did not run 300 frames cleanly"; }

cp -r "$src/content" "$work/content"
printf '<scene name="PreMenu">\n  <object name="Splash">\n    <SceneLink seconds="soon"/>\n  </object>\n</scene>\n' \
  > "$work/content/Scenes/PreMenu.xml"
"$curio" --headless --frames 10 --data-dir "$work/data" --content "$work/content" > "$work/bad.txt" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "a broken scene should end the run with status 1, got $status"
grep -q 'Scenes/PreMenu.xml:3: SceneLink.seconds: "soon" is not a number' "$work/bad.txt" \
  || { cat "$work/bad.txt"; fail "the error line does not name the file and line"; }

"$curio" --frobnicate > "$work/flag.txt" 2>&1
[ $? -eq 2 ] || fail "a bad flag should exit 2"
[ "$(wc -l < "$work/flag.txt")" -eq 1 ] || fail "a bad flag should print one line"
"$curio" --headless --content "$work/nowhere" > "$work/missing.txt" 2>&1
[ $? -eq 2 ] || fail "a missing content folder should exit 2"
echo "headless run: ok"
