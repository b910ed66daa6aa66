#!/usr/bin/env bash
# A player's first minute: a click on the splash once it takes clicks (after two seconds)
# opens the last played location, which on a fresh store is the first one, the Workshop,
# without the menu on the way; its words reach the task panel, played by the application
# object of the splash (the Workshop's own copy gives way), and the first-time hint tour
# begins. (The file keeps its old name: the splash went through the menu until the splash
# learnt to open the last played location itself.)
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
log="$work/log.txt"
"$curio" --replay "$src/tests/e2e/menu_to_workshop.record" --content "$src/content" --data-dir "$work/data" \
  --verbose > "$log" 2>&1 || { cat "$log"; fail "the run did not reach its end"; }
for scene in PreMenu Workshop; do
  grep -q "SCENE: loaded \"$scene\"" "$log" || { cat "$log"; fail "the $scene scene never loaded"; }
done
grep -q 'SCENE: loaded "MainMenu"' "$log" && { cat "$log"; fail "a first start went through the menu"; }
# The splash led on: its end was a scene change, not the application quitting.
grep -q 'PremenuManager : OnApplicationQuit' "$log" && fail "the splash ended as if the game had quit"
# The Workshop's first play starts the hint tour, which holds back the miss count (and says so).
grep -q 'HintInfoManager : the tour points at the scope' "$log" || { cat "$log"; fail "the first play showed no hint tour"; }
grep -E '^(ERROR|WARNING):' "$log" | grep -v -F 'WARNING: -> Ignore Clicking Find: True' &&
  fail "the run printed errors or warnings"
grep -q 'ActivateSelectedItems - ' "$log" || fail "no word reached the Workshop's task panel"
[ "$(grep -c 'KIVO AppController : Awake - end' "$log")" -eq 1 ] || fail "a second application object took over"
echo "menu to workshop: ok"
