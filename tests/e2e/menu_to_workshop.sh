#!/usr/bin/env bash
# A player's first minute: the splash hands over to the menu, a click on its button winds
# the clock, and the first location opens with its words on the task panel, played by the
# application object of the splash (the Workshop's own copy gives way), and the first-time
# hint tour begins.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
log="$work/log.txt"
"$curio" --replay "$src/tests/e2e/menu_to_workshop.record" --content "$src/content" --data-dir "$work/data" \
  --verbose > "$log" 2>&1 || { cat "$log"; fail "the run did not reach its end"; }
for scene in PreMenu MainMenu Workshop; do
  grep -q "SCENE: loaded \"$scene\"" "$log" || { cat "$log"; fail "the $scene scene never loaded"; }
done
# The Workshop's first play starts the hint tour, which holds back the miss count (and says so).
grep -q 'HintInfoManager : the tour points at the scope' "$log" || { cat "$log"; fail "the first play showed no hint tour"; }
grep -E '^(ERROR|WARNING):' "$log" | grep -v -F 'WARNING: -> Ignore Clicking Find: True' &&
  fail "the run printed errors or warnings"
grep -q 'ActivateSelectedItems - ' "$log" || fail "no word reached the Workshop's task panel"
[ "$(grep -c 'KIVO AppController : Awake - end' "$log")" -eq 1 ] || fail "a second application object took over"
echo "menu to workshop: ok"
