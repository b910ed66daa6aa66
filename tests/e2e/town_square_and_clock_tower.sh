#!/usr/bin/env bash
# The last two locations of the story, each replayed from a record made by
# `curio autoplay --record` on a fresh data folder:
#   town_square.record        the Town Square, a panorama: its zoom notice shows once and
#                             closes by itself, the street is dragged to reach objects out
#                             of view, played to its end screen and Next;
#   clock_tower_timed.record  the Clock Tower started against the clock (as its stand row's
#                             in-time reward starts it: "timer" holds its 240 seconds), every
#                             object found in time, to its end screen and Next.
# Remake the records when the art or lists change:
#   curio autoplay --scene TownSquare --data-dir D1 --record town_square.record
#   curio --headless --scene MainMenu --frames 3 --data-dir D2
#   sqlite3 D2/prefs.sqlite "insert or replace into prefs values('timer', 240)"
#   curio autoplay --scene ClockTower --data-dir D2 --record clock_tower_timed.record
set -u
curio="$1"; src="$2"
. "$src/tests/e2e/lib/store.bash"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
records="$src/tests/e2e"
replay() { # record, data folder, log
  "$curio" --replay "$records/$1" --content "$src/content" --data-dir "$2" --verbose > "$3" 2>&1 ||
    { cat "$3"; fail "the replay of $1 did not run to its end"; }
}
finds() { grep -E 'ActivateSelectedItems - |DestroyItem - |ChangeScore - |Score for level ' "$1"; }
found() { sed -n 's/.*DestroyItem - \(.*\)$/\1/p' "$1"; }
listed() { sed -n 's/.*ActivateSelectedItems - \(.*\)$/\1/p' "$1" | sort; }
ended() { # log, location
  [ "$(grep -c 'VORTANE - EndGame - DialogTrue' "$1")" = 1 ] || { cat "$1"; fail "$2: the end screen did not open once"; }
  grep -q "Score for level $2 = [1-9][0-9]*\$" "$1" || { cat "$1"; fail "$2: the end screen scored nothing"; }
  sed -n '/GameButtonsPanel : Next/,$p' "$1" | grep -q 'SCENE: loaded "MainMenu"' ||
    { cat "$1"; fail "$2: Next did not lead on to the menu"; }
}
problems() { # log, location: no content error or unexpected warning
  grep -E '^(ERROR|WARNING):' "$1" | grep -vF -f <(grep -v '^#' "$records/smoke_expected.txt") |
    grep -v 'GameLogicFind countPress\|CATCHER :' && fail "$2: unexpected warnings above"
  return 0
}

# --- the Town Square -------------------------------------------------------------------------
for run in 1 2; do replay town_square.record "$work/square$run" "$work/square$run.txt"; done
diff <(finds "$work/square1.txt") <(finds "$work/square2.txt") > /dev/null ||
  fail "the second replay of the Town Square found other objects than the first"
log="$work/square1.txt"; data="$work/square1"
problems "$log" TownSquare
grep -q -- '-> minScale = 0.85' "$log" || { cat "$log"; fail "the panorama's zoom did not take the HUD's share as its smallest"; }
ended "$log" TownSquare
# The street is dragged: a press, moves and the release, not a tap.
awk '$2 == "mouse_down" {down = 1; moves = 0} $2 == "mouse_move" && down {moves++}
     $2 == "mouse_up" {if (moves >= 10) drags++; down = 0} END {exit drags >= 1 ? 0 : 1}' \
  "$records/town_square.record" || fail "the Town Square's record drags the street nowhere"
# At least one object found lay out of view at the start (more than a screen from the middle).
scene="$src/content/Scenes/TownSquare.xml"
far=0
for name in $(found "$log"); do
  x=$(grep -A1 "<object name=\"$name\" tag=\"Items\">" "$scene" | sed -n 's/.*anchoredPosition="\(-\{0,1\}[0-9]*\) .*/\1/p')
  [ -n "$x" ] || fail "$name is not an object of the Town Square's scene"
  [ "${x#-}" -gt 1600 ] && far=1
done
[ "$far" = 1 ] || fail "every object found was in view from the start; the panorama was not scrolled to any"
[ "$(found "$log" | wc -l)" -ge 9 ] || { cat "$log"; fail "fewer than nine objects were found in the Town Square"; }
expect "$data" FindGameTownSquare 1 "the Town Square played once"
expect "$data" zoomInfoPanelWasShown 1 "the zoom notice was shown"
grep -q 'ZoomInfoManager : the zoom notice is closed' "$log" || fail "the zoom notice never closed"
[[ "$(pref "$data" Stars_L10)" =~ ^[123]$ ]] || fail "the Town Square earned no stars"
played=$(pref "$data" PlayedItems_10 | tr ',' '\n' | sed '/^$/d' | sort)
[ "$played" = "$(listed "$log")" ] || fail "the Town Square's played items are not the words listed"
# Its stand row gives five minutes for the in-time reward; the countdown runs unseen.
expect "$data" FindInTime10 1 "the Town Square finished within its stand row's time"

# --- the Clock Tower against the clock -------------------------------------------------------
data="$work/tower"; log="$work/tower.txt"
"$curio" --headless --scene MainMenu --frames 3 --content "$src/content" --data-dir "$data" > /dev/null 2>&1 ||
  fail "the data folder for the Clock Tower could not be made"
sqlite3 "$data/prefs.sqlite" "insert or replace into prefs values('timer', 240)"
replay clock_tower_timed.record "$data" "$log"
problems "$log" ClockTower
grep -q -- '-> 设置倒计时：04:00' "$log" || { cat "$log"; fail "the Clock Tower did not start its four-minute countdown"; }
grep -q '时间结束' "$log" && fail "the time ran out in the Clock Tower"
ended "$log" ClockTower
expect "$data" timer 0 "the timed start is used up by the location"
expect "$data" FindInTime11 1 "the Clock Tower finished in time"
expect "$data" FindGameClockTower 1 "the Clock Tower played once"
[[ "$(pref "$data" Stars_L11)" =~ ^[123]$ ]] || fail "the Clock Tower earned no stars"
echo "ok: the Town Square scrolled, zoomed and finished; the Clock Tower finished in time"
