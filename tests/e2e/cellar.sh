#!/usr/bin/env bash
# The Cellar from a fresh data folder, replayed from a record made by `curio autoplay`
# (taps and drags through the same input path as a player's): the fourteen objects found, the
# four keys among them going into the inventory strip, then each key dragged from the strip
# onto the keyhole of its colour on the lock board; the full board ends the location ("Well
# done!", the end screen) and Next leads on to the map.
# The store must then hold the Cellar's stars and pass, and the inventory's drag tutorial as
# shown once. Remake the record when the art or the lists change:
#   curio autoplay --scene Cellar --seed 1 --data-dir D --record cellar.record   (D fresh)
set -u
curio="$1"; src="$2"
. "$src/tests/e2e/lib/store.bash"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
log="$work/cellar.txt"
"$curio" --replay "$src/tests/e2e/cellar.record" --content "$src/content" --data-dir "$work/data" --verbose \
  > "$log" 2>&1 || { cat "$log"; fail "the replay did not run to its end"; }
has() { grep -qF -- "$1" "$log" || { cat "$log"; fail "$2 (no line \"$1\")"; }; }

keys="brass iron silver copper"
for key in $keys; do
  grep -q "ActivateSelectedItems - ${key}_key\$" "$log" || { cat "$log"; fail "the ${key} key was not asked for"; }
  has "TransformKeys Instance = ${key}_key" "the ${key} key was never dragged"
  has "event: didPlugIntoSlot, actor: place_${key}" "the ${key} key did not settle on its keyhole"
done
has "REPO_CATCHER : selected item brass_key" "no press on the strip picked a key"
# Keys are dragged only once the list is done, and the board (not the list) ends the cellar.
last_find=$(grep -n 'Rule found: Rule for event type: "didFindLastItem"' "$log" | head -1 | cut -d: -f1)
first_drag=$(grep -n 'TransformKeys Instance = ' "$log" | head -1 | cut -d: -f1)
last_plug=$(grep -n 'event: didPlugIntoSlot' "$log" | tail -1 | cut -d: -f1)
well_done=$(grep -n 'DisplayText - Well done!' "$log" | tail -1 | cut -d: -f1)
[ -n "$last_find" ] && [ -n "$first_drag" ] && [ "$last_find" -lt "$first_drag" ] ||
  fail "a key was dragged before the last object was found"
[ -n "$well_done" ] && [ "$well_done" -gt "$last_plug" ] || fail "\"Well done!\" did not follow the last key"
[ "$(grep -c 'VORTANE - EndGame - DialogTrue' "$log")" = 1 ] || { cat "$log"; fail "the end screen did not open once"; }
grep -q 'Score for level Cellar = [1-9][0-9]*$' "$log" || { cat "$log"; fail "the end screen scored nothing"; }
sed -n '/VORTANE - EndGame - DialogTrue/,$p' "$log" | grep -q 'SCENE: loaded "MainMenu"' ||
  { cat "$log"; fail "the end screen did not lead on to the map"; }
unexpected=$(grep -E '^(WARNING|ERROR)' "$log" | grep -vE 'REPO_CATCHER : |Ignore Clicking Find' || true)
[ -z "$unexpected" ] || fail "unexpected warnings: $unexpected"

[[ "$(pref "$work/data" Stars_L9)" =~ ^[123]$ ]] || fail "the Cellar earned no stars"
expect "$work/data" FindGameCellar 1 "the Cellar played once"
expect "$work/data" LastPlayedLevel 9 "the Cellar played last"
expect "$work/data" showRepositoryTutorial 1 "the drag tutorial shown once"
echo "cellar: ok ($(sed -n 's/.*Score for level Cellar = \([0-9]*\)$/\1/p' "$log") points, $(pref "$work/data" Stars_L9) stars)"
