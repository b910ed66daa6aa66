#!/usr/bin/env bash
# A player's first two locations on one data folder, replayed from records made by
# `curio autoplay --record` (taps through the same input path as a player's):
#   first_two_locations.record                 from the splash on a fresh data folder, a tap
#                                              on it opens the Workshop, the hint button
#                                              tapped once, played to the end screen, its help
#                                              tour tapped through and Next pressed; on the
#                                              map the house's card and the Kitchen's button;
#                                              the Kitchen played to its end screen and Next;
#   first_two_locations_workshop_again.record  the Workshop a second time.
# After the session the store (prefs.sqlite) must hold what was earned, a new run from the
# splash on the same folder must resume at the Kitchen and keep it, and the second Workshop
# must ask for other objects.
# Remake the records (same commands, one data folder, in this order) when the art or lists
# change:
#   curio autoplay --from-splash --hints 1 --steps 2 --data-dir D \
#     --record first_two_locations.record
#   curio autoplay --scene Workshop --data-dir D --record first_two_locations_workshop_again.record
set -u
curio="$1"; src="$2"
. "$src/tests/e2e/lib/store.bash"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
records="$src/tests/e2e"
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

# The session three times on fresh folders: the same finds each time.
for run in 1 2 3; do replay first_two_locations.record "$work/data$run" "$work/session$run.txt"; done
for run in 2 3; do
  diff <(finds "$work/session1.txt") <(finds "$work/session$run.txt") > /dev/null ||
    fail "replay $run of the session found other objects than the first"
done
session="$work/session1.txt"; data="$work/data1"
loads=$(sed -n 's/.*SCENE: loaded "\([^"]*\)".*/\1/p' "$session" | tr '\n' ' ')
[ "$loads" = "PreMenu Workshop MainMenu Kitchen MainMenu " ] || fail "the session's scenes were: $loads"
[ "$(grep -c 'KIVO AppController : Awake - end' "$session")" -eq 1 ] || fail "a second application object took over"
# The session's two locations, each up to the map that follows it.
log="$work/workshop1.txt"; sed -n '1,/SCENE: loaded "MainMenu"/p' "$session" > "$log"
kitchen="$work/kitchen.txt"; sed -n '/SCENE: loaded "MainMenu"/,$p' "$session" > "$kitchen"
first=$(listed "$log")
[ "$(echo "$first" | wc -l)" -ge 9 ] || { cat "$log"; fail "fewer than nine Workshop words were listed"; }
[ "$(grep -c '===提示===' "$log")" = 1 ] || { cat "$log"; fail "the hint button was not used exactly once"; }
hinted=$(sed -n 's/.*GameButtonsPanel : ScrollMoveToObj - Pick \([^ ]*\) .*/\1/p' "$log")
echo "$first" | grep -qx "$hinted" || fail "the hint pointed at \"$hinted\", not at a listed object"
ended "$log" Workshop
score=$(sed -n 's/.*Score for level Workshop = \([0-9]*\)$/\1/p' "$session")
[ -n "$(listed "$kitchen")" ] || { cat "$kitchen"; fail "no Kitchen word reached the task panel"; }
grep -q '===提示===' "$kitchen" && fail "a hint was used in the Kitchen"
ended "$kitchen" Kitchen
stars=$(pref "$data" Stars_L2)
[[ "$stars" =~ ^[123]$ ]] || fail "the Workshop's stars are \"$stars\""
[[ "$(pref "$data" Stars_L3)" =~ ^[123]$ ]] || fail "the Kitchen earned no stars"
expect "$data" FindGameWorkshop 1 "the Workshop played once"
expect "$data" FindGameKitchen 1 "the Kitchen played once"
expect "$data" PassedLevelsCount 2 "two locations passed"
expect "$data" LastPlayedLevel 3 "the Kitchen played last"
expect "$data" MaxPlayedLevel 4 "the third location open next"
expect "$data" routeStepIndex 2 "the route moved on to its third step"
expect "$data" HintNum 2 "one of the three hints used"
played=$(pref "$data" PlayedItems_2 | tr ',' '\n' | sed '/^$/d' | sort)
[ "$played" = "$first" ] || fail "the Workshop's played items ($(echo $played)) are not the words listed ($(echo $first))"

# A new run from the splash on the same folder resumes at the last played location (the
# splash's five seconds, then the load) and keeps what was earned.
"$curio" --headless --content "$src/content" --data-dir "$data" --frames 400 --fixed-dt 0.0166 \
  --verbose > "$work/again.txt" 2>&1 || { cat "$work/again.txt"; fail "the second run did not start"; }
grep -q 'SCENE: loaded "Kitchen"' "$work/again.txt" ||
  { cat "$work/again.txt"; fail "the second run did not resume at the Kitchen"; }
expect "$data" Stars_L2 "$stars" "the second run kept the stars"
expect "$data" routeStepIndex 2 "the second run kept the route step"
expect "$data" PassedLevelsCount 2 "the second run kept the passed count"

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
