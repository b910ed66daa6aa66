#!/usr/bin/env bash
# A player's first two locations on one data folder, replayed from records made by
# `curio autoplay --record` (taps through the same input path as a player's):
#   first_two_locations.record                 from the splash on a fresh data folder, a tap
#                                              on it opens the Workshop, the hint
#                                              button tapped once, played to the end screen,
#                                              its help tour tapped through and Next pressed;
#   first_two_locations_kitchen.record         the Kitchen played to its end screen and Next;
#   first_two_locations_workshop_again.record  the Workshop a second time.
# Between the runs the store (prefs.sqlite) must hold what was earned, a new run from the splash
# on the same folder must keep it, and the second Workshop must ask for other objects.
# The Kitchen starts from its own record because the map has no level buttons yet: no tap
# reaches the Kitchen from the menu.
# Remake the records (same commands, one data folder, in this order) when the art or lists
# change:
#   curio autoplay --scene Workshop --from-splash --hints 1 --data-dir D \
#     --record first_two_locations.record
#   curio autoplay --scene Kitchen --data-dir D --record first_two_locations_kitchen.record
#   curio autoplay --scene Workshop --data-dir D --record first_two_locations_workshop_again.record
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v sqlite3 > /dev/null || fail "sqlite3 is missing (scripts/install-deps installs it)"
records="$src/tests/e2e"
pref() { sqlite3 "$1/prefs.sqlite" "select value from prefs where key = '$2'"; }
expect() { # data folder, key, value, what it means
  local got; got=$(pref "$1" "$2")
  [ "$got" = "$3" ] || fail "$4: $2 is \"$got\", not \"$3\""
}
listed() { sed -n 's/.*ActivateSelectedItems - \(.*\)$/\1/p' "$1" | sort; }
replay() { # record, data folder, log
  "$curio" --replay "$records/$1" --content "$src/content" --data-dir "$2" --verbose > "$3" 2>&1 ||
    { cat "$3"; fail "the replay of $1 did not run to its end"; }
}
# The lines that show what was asked, found and scored; the same in every replay.
finds() { grep -E 'ActivateSelectedItems - |DestroyItem - |ChangeScore - |Score for level ' "$1"; }
ended() { # log, location
  [ "$(grep -c 'VORTANE - EndGame - DialogTrue' "$1")" = 1 ] || { cat "$1"; fail "$2: the end screen did not open once"; }
  grep -q "Score for level $2 = [1-9][0-9]*\$" "$1" || { cat "$1"; fail "$2: the end screen scored nothing"; }
  grep -q 'GameButtonsPanel : Next' "$1" || { cat "$1"; fail "$2: Next was not pressed on the end screen"; }
  sed -n '/GameButtonsPanel : Next/,$p' "$1" | grep -q 'SCENE: loaded "MainMenu"' ||
    { cat "$1"; fail "$2: Next did not lead on to the menu"; }
}

# The Workshop with one hint, three times on fresh folders: the same finds each time.
for run in 1 2 3; do replay first_two_locations.record "$work/data$run" "$work/workshop$run.txt"; done
for run in 2 3; do
  diff <(finds "$work/workshop1.txt") <(finds "$work/workshop$run.txt") > /dev/null ||
    fail "replay $run of the Workshop found other objects than the first"
done
log="$work/workshop1.txt"; data="$work/data1"
for scene in PreMenu MainMenu Workshop; do
  grep -q "SCENE: loaded \"$scene\"" "$log" || { cat "$log"; fail "the $scene scene never loaded"; }
done
[ "$(grep -c 'KIVO AppController : Awake - end' "$log")" -eq 1 ] || fail "a second application object took over"
first=$(listed "$log")
[ "$(echo "$first" | wc -l)" -ge 9 ] || { cat "$log"; fail "fewer than nine Workshop words were listed"; }
[ "$(grep -c '===提示===' "$log")" = 1 ] || { cat "$log"; fail "the hint button was not used exactly once"; }
hinted=$(sed -n 's/.*GameButtonsPanel : ScrollMoveToObj - Pick \([^ ]*\) .*/\1/p' "$log")
echo "$first" | grep -qx "$hinted" || fail "the hint pointed at \"$hinted\", not at a listed object"
ended "$log" Workshop
score=$(sed -n 's/.*Score for level Workshop = \([0-9]*\)$/\1/p' "$log")
stars=$(pref "$data" Stars_L2)
[[ "$stars" =~ ^[123]$ ]] || fail "the Workshop's stars are \"$stars\""
expect "$data" FindGameWorkshop 1 "the Workshop played once"
expect "$data" PassedLevelsCount 1 "one location passed"
expect "$data" LastPlayedLevel 2 "the Workshop played last"
expect "$data" MaxPlayedLevel 3 "the Kitchen open next"
expect "$data" routeStepIndex 1 "the route moved on to its second step"
expect "$data" HintNum 2 "one of the three hints used"
played=$(pref "$data" PlayedItems_2 | tr ',' '\n' | sed '/^$/d' | sort)
[ "$played" = "$first" ] || fail "the Workshop's played items ($(echo $played)) are not the words listed ($(echo $first))"

# A new run from the splash on the same folder opens the last played location (the splash's
# five seconds, then the load) and keeps what was earned.
"$curio" --headless --content "$src/content" --data-dir "$data" --frames 400 --fixed-dt 0.0166 \
  --verbose > "$work/again.txt" 2>&1 || { cat "$work/again.txt"; fail "the second run did not start"; }
grep -q 'SCENE: loaded "Workshop"' "$work/again.txt" ||
  { cat "$work/again.txt"; fail "the second run did not open the last played location"; }
expect "$data" Stars_L2 "$stars" "the second run kept the stars"
expect "$data" routeStepIndex 1 "the second run kept the route step"
expect "$data" PassedLevelsCount 1 "the second run kept the passed count"

# The Kitchen goes on from there.
log="$work/kitchen.txt"
replay first_two_locations_kitchen.record "$data" "$log"
[ -n "$(listed "$log")" ] || { cat "$log"; fail "no Kitchen word reached the task panel"; }
ended "$log" Kitchen
grep -q '===提示===' "$log" && fail "a hint was used in the Kitchen"
[[ "$(pref "$data" Stars_L3)" =~ ^[123]$ ]] || fail "the Kitchen earned no stars"
expect "$data" Stars_L2 "$stars" "the Kitchen left the Workshop's stars alone"
expect "$data" FindGameKitchen 1 "the Kitchen played once"
expect "$data" PassedLevelsCount 2 "two locations passed"
expect "$data" LastPlayedLevel 3 "the Kitchen played last"
expect "$data" MaxPlayedLevel 4 "the third location open next"
expect "$data" routeStepIndex 2 "the route moved on to its third step"
expect "$data" HintNum 2 "no hint used in the Kitchen"

# The Workshop again: other objects, apart from the pendulum the room always asks for.
log="$work/workshop_again.txt"
replay first_two_locations_workshop_again.record "$data" "$log"
second=$(listed "$log")
[ "$(echo "$second" | wc -l)" -ge 9 ] || { cat "$log"; fail "fewer than nine words were listed the second time"; }
ended "$log" Workshop
shared=$(comm -12 <(echo "$first") <(echo "$second"))
[ "$shared" = pendulum ] || fail "the second Workshop asked again for: $(echo $shared)"
expect "$data" FindGameWorkshop 2 "the Workshop played twice"
echo "first two locations: ok (Workshop $score points, $stars stars, hint on $hinted; second Workshop: $(echo $second))"
