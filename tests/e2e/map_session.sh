#!/usr/bin/env bash
# A new player's first visits to the town map, replayed from map_session.record, made by
#   curio autoplay --from-splash --hints 1 --steps 2 --tour tests/e2e/map_session.tour \
#     --data-dir D --record tests/e2e/map_session.record
# (make it again, on an empty D, when the art, the map or the lists change). The splash opens
# the Workshop; the menu's Town map entry shows the map with only the Workshop open and
# current; a tap on the locked Kitchen shows the locked message and starts nothing; the
# Workshop is opened from the map and played to its end (one hint); Next goes back to the map,
# where the Workshop has its stars and the Kitchen is open and current; the Kitchen is opened
# from the map and played to its end; the stand shows both rooms' rewards.
set -u
curio="$1"; src="$2"
. "$src/tests/e2e/lib/store.bash"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
data="$work/data"; log="$work/log.txt"
"$curio" --replay "$src/tests/e2e/map_session.record" --content "$src/content" --data-dir "$data" \
  --verbose > "$log" 2>&1 || { cat "$log"; fail "the replay did not run to its end"; }
# The taps blocked and let through again while the end screen shows are the only warnings.
! grep -E '^(ERROR|WARNING): ' "$log" | grep -v -e 'Ignore Clicking Find' > "$work/problems.txt" ||
  { cat "$work/problems.txt"; fail "the session logged errors or warnings"; }

# The scenes, in the order a player meets them.
loads=$(sed -n 's/.*SCENE: loaded "\([^"]*\)".*/\1/p' "$log" | tr '\n' ' ')
[ "$loads" = "PreMenu Workshop MainMenu Workshop MainMenu Kitchen MainMenu " ] ||
  fail "the scenes loaded were: $loads"

# On the first map only the Workshop is open: the Kitchen's button says it is locked, and the
# next load after that is the Workshop, from its button.
locked=$(grep -n 'KIVO SelectLevel : 关卡未解锁' "$log" | cut -d: -f1)
[ "$(echo "$locked" | wc -w)" = 1 ] || fail "the locked message was not asked for exactly once"
grep -q '当前关卡的index:3   当前关卡名称：Kitchen' "$log" || fail "the locked press was not the Kitchen's"
after=$(tail -n +"$locked" "$log")
echo "$after" | grep -m1 'SCENE: loaded' | grep -q '"Workshop"' || fail "the locked Kitchen started a scene"
echo "$after" | grep -m1 'AppController : OnSceneWasLoaded [0-9]' | grep -q 'OnSceneWasLoaded 2$' ||
  fail "the first load after the locked press was not the Workshop's"

# Each location ended with its end screen and Next, back to the map.
[ "$(grep -c 'VORTANE - EndGame - DialogTrue' "$log")" = 2 ] || fail "not two end screens"
[ "$(grep -c 'GameButtonsPanel : Next' "$log")" = 2 ] || fail "Next was not pressed twice"
[ "$(grep -c '===提示===' "$log")" = 1 ] || fail "the hint button was not used exactly once"

# The store: the route two steps on, the map showing the rooms the story reached, stars,
# passes and the stand's rewards with their sparkles shown.
for level in 2 3; do
  [[ "$(pref "$data" Stars_L$level)" =~ ^[123]$ ]] || fail "location $level has stars \"$(pref "$data" Stars_L$level)\""
done
expect "$data" FindGameWorkshop 1 "the Workshop finished once"
expect "$data" FindGameKitchen 1 "the Kitchen finished once"
expect "$data" PassedLevelsCount 2 "two locations passed"
expect "$data" routeStepIndex 2 "the route is at its third step"
expect "$data" routeStep boxes "the route's third step"
expect "$data" showOnMapWorkshop true "the Workshop shown on the map"
expect "$data" showOnMapKitchen true "the Kitchen shown on the map"
expect "$data" showOnMapAttic true "the third step shows the Attic"
expect "$data" HintNum 2 "one of three hints used"
expect "$data" WorkshopFirstPassReward 1 "the Workshop's first-pass reward seen on the stand"
expect "$data" KitchenFirstPassReward 1 "the Kitchen's first-pass reward seen on the stand"
grep -q '打开的面板的名称：MainStandPanel' "$log" || fail "the stand was not opened"
echo "map session: ok (Workshop $(pref "$data" Stars_L2) stars, Kitchen $(pref "$data" Stars_L3) stars, route at $(pref "$data" routeStep))"
