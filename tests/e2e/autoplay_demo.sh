#!/usr/bin/env bash
# `curio autoplay` plays the demo's story route from a fresh data folder and finishes every
# location that can be played today (the Workshop and the Kitchen, and Harbour Street, the
# bridge whose walk autoplay taps through to its three stars); locations whose scenes are
# still stubs, or whose kind autoplay cannot play yet, are skipped with a line saying so. Then
# copies of the demo, each with one Workshop object put out of the player's reach, must end
# stuck, with status 1, naming that object and why.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$curio" autoplay --all --seed 1 --content "$src/content" > "$work/all.txt" 2> "$work/all.err"
status=$?
[ "$status" -eq 0 ] || { cat "$work/all.txt" "$work/all.err"; fail "autoplay --all exited $status"; }
for location in Workshop Kitchen; do
  grep -Eq "^autoplay: $location: finished in [0-9]+ frames, score [1-9][0-9]*, stars " "$work/all.txt" \
    || { cat "$work/all.txt"; fail "$location was not finished"; }
done
grep -q ': stuck after ' "$work/all.txt" && { cat "$work/all.txt"; fail "a demo location got stuck"; }
grep -Eq '^autoplay: HarbourStreet: finished in [0-9]+ frames, score 0, stars 3$' "$work/all.txt" ||
  { cat "$work/all.txt"; fail "the bridge HarbourStreet was not walked through to its three stars"; }
# One line per route step, then the count.
steps=$(grep -c '<routePoint ' "$src/content/Resources/Images/Map/route.xml")
[ "$(grep -c '^autoplay: [A-Za-z]*: ' "$work/all.txt")" -eq "$steps" ] || { cat "$work/all.txt"; fail "not one line per route step"; }
grep -Eq '^autoplay: [0-9]+ finished, 0 stuck, [0-9]+ skipped$' "$work/all.txt" || fail "no summary line"

# Each edit: the case it belongs to, the file of the Workshop it breaks, the text it replaces
# and the replacement. A case may take several edits; expect_<case> is what its stuck line says.
scene=Scenes/Workshop.xml
rules=Resources/Images/Workshop/gameplay.xml
art='@LevelCanvas/LevelPanel/BackgroundArt'
cases=(
  # The skeleton key must be found, but the drawer hiding it never opens.
  "locked-drawer|$scene|needItems=\"$art/pendulum\"|needItems=\"$art/pendulum $art/skeleton_key\"|"
  "locked-drawer|$rules|<condition type=\"isFlag\" p1=\"workshop_drawer_open\" inverse=\"yes\"/>|<condition type=\"isFlag\" p1=\"workshop_drawer_locked\"/>|"
  # The pendulum (always asked for) answers no tap.
  "deaf-pendulum|$scene|onClick=\"LevelCanvas/LevelPanel/BackgroundArt/pendulum:PickItem.Pick\"||"
  # The pendulum lies under a cloth drawn after it.
  "covered-pendulum|$scene|<object name=\"skeleton_key\" tag=\"Items\">|<object name=\"cloth\"><RectTransform anchorMin=\"0.3625 0.4811\" anchorMax=\"0.4125 0.6522\" sizeDelta=\"0 0\"/><Image color=\"#553322\"/></object><object name=\"skeleton_key\" tag=\"Items\">|"
)
expect_locked_drawer='waiting for skeleton_key (hidden)'
expect_deaf_pendulum='waiting for pendulum (tapped 3 times, never found)'
expect_covered_pendulum='waiting for pendulum (no point of its picture takes a tap)'

for name in locked-drawer deaf-pendulum covered-pendulum; do
  copy="$work/$name"
  cp -r "$src/content" "$copy"
  for entry in "${cases[@]}"; do
    IFS='|' read -r case file from to rest <<< "$entry"
    [ "$case" = "$name" ] || continue
    before=$(md5sum < "$copy/$file")
    sed -i "s|$from|$to|" "$copy/$file"
    [ "$(md5sum < "$copy/$file")" != "$before" ] || fail "$name: the edit of $file found nothing to change"
  done
  "$curio" autoplay --scene Workshop --seed 1 --content "$copy" > "$work/$name.txt" 2> "$work/$name.err"
  status=$?
  want_var="expect_${name//-/_}"
  want="${!want_var}"
  [ "$status" -eq 1 ] || { cat "$work/$name.txt"; fail "$name: autoplay exited $status, not 1"; }
  grep -Fq "autoplay: Workshop: stuck after " "$work/$name.txt" || { cat "$work/$name.txt"; fail "$name: no stuck line"; }
  grep -Fq "$want" "$work/$name.txt" || { cat "$work/$name.txt"; fail "$name: the stuck line does not say \"$want\""; }
done
echo "autoplay: ok ($(grep -c ': finished in ' "$work/all.txt") locations finished, 3 unfinishable copies stuck)"
