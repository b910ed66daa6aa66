#!/usr/bin/env bash
# The Attic (find the pairs) and the Library (spot the difference), each replayed from a fresh
# data folder up to its end screen from a record made by `curio autoplay --record` (taps
# through the player's input path). The log must show a pair found per two taps (one score
# each, every word struck) and the differences counted down to "Well done!", and the store
# must hold what the end screen earned.
# Remake the records when the art or the layouts change:
#   curio autoplay --scene Attic --seed 1 --data-dir "$(mktemp -d)" --record attic.record
#   curio autoplay --scene Library --seed 1 --data-dir "$(mktemp -d)" --record library.record
set -u
curio="$1"; src="$2"
. "$src/tests/e2e/lib/store.bash"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
replay() { # record, data folder, log
  "$curio" --replay "$src/tests/e2e/$1" --content "$src/content" --data-dir "$2" --verbose > "$3" 2>&1 ||
    { cat "$3"; fail "the replay of $1 did not run to its end"; }
}
count() { grep -c -- "$1" "$2"; }
ended() { # log, location
  [ "$(count 'VORTANE - EndGame - DialogTrue' "$1")" = 1 ] || { cat "$1"; fail "$2: the end screen did not open once"; }
  grep -q "Score for level $2 = [1-9][0-9]*\$" "$1" || { cat "$1"; fail "$2: the end screen scored nothing"; }
  grep -q 'KIVO TextPanelWorker : DisplayText - Well done!' "$1" || fail "$2: the task panel never said Well done!"
  if grep -E '^(ERROR|WARNING): ' "$1" | grep -vE 'Log Event|LevelName|Ignore Clicking|CATCHER|countPress' | grep -q .; then
    grep -E '^(ERROR|WARNING): ' "$1"; fail "$2: unexpected warnings or errors"
  fi
}

# --- the Attic: six pairs, twelve objects ---
attic="$work/attic.txt"; data="$work/attic"
replay attic.record "$data" "$attic"
ended "$attic" Attic
[ "$(count 'playedItemsNames.count = 0' "$attic")" = 1 ] || fail "the Attic's first play did not draw its pairs at random once"
[ "$(count 'ActivateSelectedItems - ' "$attic")" = 6 ] || fail "the Attic did not list six kinds of object"
# One score a pair, and the multiplier grew with each: 200 x1 .. 200 x6.
scores=$(sed -n 's/.*ChangeScore - 200 x\([0-9]\) = .*/\1/p' "$attic" | tr '\n' ' ')
[ "$scores" = "1 2 3 4 5 6 " ] || fail "the Attic scored its pairs as: $scores"
[ "$(count 'DestroyItem - ' "$attic")" = 12 ] || fail "not every half of every pair flew out of the Attic"
expect "$data" FindGameAttic 1 "the Attic played once"
expect "$data" MaxPlayedItemsCount_4 12 "the Attic's twelve objects"
[[ "$(pref "$data" Stars_L4)" =~ ^[123]$ ]] || fail "the Attic earned no stars"
played=$(pref "$data" PlayedItems_4 | tr ',' '\n' | sed '/^$/d' | sort | tr '\n' ' ')
[ "$played" = "birdcage candlestick globe teddy_bear top_hat umbrella " ] ||
  fail "the Attic's played items are not its six pictures: $played"

# --- the Library: seven differences, counted down ---
library="$work/library.txt"; data="$work/library"
replay library.record "$data" "$library"
ended "$library" Library
shown=$(sed -n 's/.*KIVO TextPanelWorker : DisplayText - \(.*\)$/\1/p' "$library" | tr '\n' '|')
[ "$shown" = "7 differences left|6 differences left|5 differences|4 differences|3 differences|2 differences|1 differences|Well done!|" ] ||
  fail "the Library's count read: $shown"
[ "$(count 'ChangeScore - 250 x' "$library")" = 7 ] || fail "the Library did not score seven finds"
expect "$data" FindGameLibrary 1 "the Library played once"
expect "$data" MaxPlayedItemsCount_6 7 "the Library's seven differences"
[[ "$(pref "$data" Stars_L6)" =~ ^[123]$ ]] || fail "the Library earned no stars"
[ "$(pref "$data" PlayedItems_6 | tr ',' '\n' | sed '/^$/d' | grep -c '_right$')" = 7 ] ||
  fail "the Library's played items are not its seven right-hand pictures: $(pref "$data" PlayedItems_6)"
echo "ok: the Attic's six pairs and the Library's seven differences played to their end screens"
