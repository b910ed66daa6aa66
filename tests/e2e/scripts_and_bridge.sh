#!/usr/bin/env bash
# The script scenes from a fresh data folder, one store throughout:
#   1. the splash plays the one-time start script and, at five seconds, the ordinary one, then
#      opens the Workshop by itself;
#   2. with the route at the attic, a click on the splash goes to the loading screen, which
#      plays the Attic's pre-script; clicks skip it (scripts_attic_skip.record) and the Attic
#      opens; a later start plays the ordinary start script only;
#   3. with the route at the harbour, Harbour Street plays its walk to the end and, as a
#      bridge, stores three stars, moves the route on and goes straight to the next location
#      without an end screen.
set -u
curio="$1"; src="$2"
. "$src/tests/e2e/lib/store.bash"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
data="$work/data"
route() { # step, index, last played level
  sqlite3 "$data/prefs.sqlite" "insert or replace into prefs values ('routeStep', '$1'), ('routeStepIndex', $2), ('LastPlayedLevel', $3), ('MaxPlayedLevel', $3)"
}
loads() { sed -n 's/.*SCENE: loaded "\([^"]*\)".*/\1/p' "$1" | tr '\n' ' '; }
has() { grep -qF -- "$2" "$1" || { cat "$1"; fail "$3: no \"$2\" in the log"; }; }
# The lines of the log from the first line that ends with $2 (a plain text) on.
after() { awk -v t="$2" 'found || (length($0) >= length(t) && substr($0, length($0) - length(t) + 1) == t) { found = 1; print }' "$1"; }

# 1. The first start.
log="$work/first.txt"
"$curio" --headless --frames 900 --fixed-dt 0.0166666667 --data-dir "$data" --content "$src/content" \
  --verbose > "$log" 2>&1 || { cat "$log"; fail "the first start did not run cleanly"; }
[ "$(loads "$log")" = "PreMenu Workshop " ] || fail "the first start's scenes were: $(loads "$log")"
has "$log" "filepath to start script: Images/Map/StartScript_onetime" "the first start"
after "$log" "Images/Map/StartScript_onetime" | grep -qE "filepath to start script: Images/Map/StartScript$" ||
  fail "the ordinary start script did not follow the one-time one"
after "$log" "filepath to start script: Images/Map/StartScript" | grep -qF "LoadSceneAnimationController : the script has ended" ||
  fail "the start scripts did not play to their end before the Workshop opened"
grep -q "^ERROR" "$log" && { cat "$log"; fail "the first start logged an error"; }
expect "$data" FirstLaunchLoadscreen false "the one-time start script was shown"
expect "$data" IsFirstGoToGame 10000 "the first text of the first start was shown"

# 2. The attic's pre-script in the loading screen, skipped by clicks.
route boxes 2 4
log="$work/attic.txt"
"$curio" --replay "$src/tests/e2e/scripts_attic_skip.record" --data-dir "$data" --content "$src/content" \
  --verbose > "$log" 2>&1 || { cat "$log"; fail "the replay of scripts_attic_skip.record did not run to its end"; }
[ "$(loads "$log")" = "PreMenu LoadScreen Attic " ] || { cat "$log"; fail "the attic's scenes were: $(loads "$log")"; }
grep -qF "StartScript_onetime" "$log" && fail "a later start played the one-time start script again"
has "$log" "filepath to start script: Images/Map/StartScript" "a later start"
screen="$work/loadscreen.txt"; sed -n '/SCENE: loaded "LoadScreen"/,$p' "$log" > "$screen"
has "$screen" "filepath to start script: Images/Attic/attic_intro" "the loading screen"
has "$screen" "We move to next screen" "the clicks in the loading screen"
[ "$(grep -c "We move to next screen" "$screen")" = 2 ] || fail "the two clicks in the loading screen were not both taken"
sed -n '/We move to next screen/,$p' "$screen" | grep -qF "加载场景：4" ||
  fail "the skipped pre-script did not go on to load the Attic"
expect "$data" LastPlayedLevel 4 "the Attic opened"

# 3. Harbour Street, a bridge on the route's harbour step.
route harbour 4 5
log="$work/harbour.txt"
"$curio" --headless --scene HarbourStreet --frames 700 --fixed-dt 0.0166666667 --data-dir "$data" \
  --content "$src/content" --verbose > "$log" 2>&1 || { cat "$log"; fail "Harbour Street did not run cleanly"; }
has "$log" "filepath to start script: Images/HarbourStreet/walk" "Harbour Street"
has "$log" "LoadSceneAnimationController : the script has ended" "the walk"
[ "$(grep -c 'VORTANE - EndGame - DialogTrue' "$log")" = 1 ] || { cat "$log"; fail "Harbour Street did not end once"; }
grep -qF "Score for level" "$log" && fail "the bridge opened an end screen"
[ "$(loads "$log")" = "HarbourStreet Library " ] || fail "Harbour Street led to: $(loads "$log")"
expect "$data" Stars_L5 3 "the bridge earns three stars"
expect "$data" routeStep ledger "the route moved on past the harbour"
expect "$data" routeStepIndex 5 "the route moved on past the harbour"
expect "$data" MaxPlayedLevel 6 "the location after the bridge is open"
echo "scripts and bridge: all checks passed"
