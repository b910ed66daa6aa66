#!/usr/bin/env bash
# Plays the recorded first visit of the Workshop (tests/e2e/workshop_replay.record) headless on
# a phone-sized screen and checks what a player sees: three quick taps on the window pane give
# one black screen that ends after three seconds; then every word of the task panel is found,
# the words refilled after a strike included, the panel ends with "Well done!", and the end
# screen opens with the points collected.
# The record's taps sit on opaque pixels of each object's picture (positions from
# content/Resources/Images/Workshop/layout.xml, the background fitted above the HUD; y counts
# from the bottom). If the Workshop's art or lists change, record the session again.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
record="$src/tests/e2e/workshop_replay.record"
log="$work/log.txt"
shot="$work/end.png"

"$curio" --replay "$record" --content "$src/content" --data-dir "$work/data" --verbose \
  --screenshot "1740:$shot" > "$log" 2>&1 || { cat "$log"; fail "the Workshop replay did not run to its end"; }

count() { grep -c -- "$1" "$log"; }
[ "$(count '游戏惩罚的次数：1')" = 1 ] || { cat "$log"; fail "three quick misses did not black the screen out once"; }
grep -q '游戏惩罚的次数：2' "$log" && { cat "$log"; fail "a second black screen: a find was counted as a miss"; }
grep -q 'KIVO GameLogicFind : black screen ends' "$log" || fail "the black screen never ended"
# The window pane is far from every object: each of the three taps is resolved as a miss, and
# no other background tap of the session is.
[ "$(count 'CATCHER : nearest item ')" = 3 ] || { cat "$log"; fail "the misses were not the three taps on the window pane"; }

listed=$(sed -n 's/.*ActivateSelectedItems - \(.*\)$/\1/p' "$log" | sort)
found=$(sed -n 's/.*event: foundDidOut, actor: \([^ ]*\).*/\1/p' "$log" | sort)
[ -n "$listed" ] || { cat "$log"; fail "no word reached the task panel"; }
[ "$(echo "$listed" | wc -l)" -ge 9 ] || fail "fewer than nine words were listed: $listed"
[ "$listed" = "$found" ] || { cat "$log"; fail "listed and found objects differ:
listed: $(echo $listed)
found:  $(echo $found)"; }
# Every find scores the item's points times the multiplier, which grows by one with each
# find inside the window and falls back to 1 when a window runs out.
scores=$(sed -n 's/.*PickItem : ChangeScore - \([0-9]*\) x\([0-9]*\) = \([0-9]*\), total \([0-9]*\)$/\1 \2 \3 \4/p' "$log")
[ "$(echo "$scores" | wc -l)" -eq "$(echo "$found" | wc -l)" ] || { echo "$scores"; fail "not every find was scored"; }
echo "$scores" | awk '
  { if ($3 != $1 * $2) { print "FAIL: " $1 " x" $2 " scored " $3; bad = 1 }
    if ($4 != total + $3) { print "FAIL: the total went from " total " to " $4 " after " $3; bad = 1 }
    if (NR > 1 && $2 != 1 && $2 != mult + 1) { print "FAIL: the multiplier went from x" mult " to x" $2; bad = 1 }
    if ($2 > best) best = $2
    total = $4; mult = $2 }
  END { if (best < 3) { print "FAIL: the multiplier never grew past x" best; bad = 1 }; exit bad }' \
  || fail "the score did not grow with its multiplier"
refills=$(count 'KIVO GameLogicFind : AddSelectedItemsToTextPanel')
[ "$refills" -ge 2 ] || fail "the panel was never refilled after a strike"
grep -q 'KIVO TextPanelWorker : DisplayText - Well done!' "$log" || { cat "$log"; fail "the panel never said \"Well done!\""; }
# Three seconds later the end screen opens once and scores the points collected.
total=$(echo "$scores" | tail -1 | cut -d" " -f4)
[ "$(count 'VORTANE - EndGame - DialogTrue')" = 1 ] || { cat "$log"; fail "the end screen did not open exactly once"; }
grep -q "Score for level Workshop = $total\$" "$log" || { cat "$log"; fail "the end screen did not score the $total points collected"; }
grep -q '^INFO: -> sceneScore = ' "$log" || fail "the end screen logged no scene score"
[ -s "$shot" ] || fail "no final screenshot"
echo "workshop replay: ok ($(echo "$listed" | wc -l) objects found, $refills panel fills, final score $(echo "$scores" | tail -1 | cut -d" " -f4))"
