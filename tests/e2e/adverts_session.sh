#!/usr/bin/env bash
# The adverts a new player meets in the map session (map_session.record, see map_session.sh),
# on the stand-in SDK: an interstitial a second after the drawer's map entry, after the locked
# Kitchen's button, after each place chosen on the map (shown in the location it opened), after
# Next back to the map, and one for Next and the stand that opens with the map right after the
# Kitchen (a second request within the second waits again: one advert). No rewarded video is
# asked for (the session has hints to spare) and nothing about adverts is stored.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v sqlite3 > /dev/null || fail "sqlite3 is missing (scripts/install-deps installs it)"
data="$work/data"; log="$work/log.txt"
"$curio" --replay "$src/tests/e2e/map_session.record" --content "$src/content" --data-dir "$data" \
  --verbose > "$log" 2>&1 || { cat "$log"; fail "the replay did not run to its end"; }

# Scene loads and adverts in the order they came.
seen=$(sed -n -e 's/.*SCENE: loaded "\([^"]*\)".*/\1/p' -e 's/.*CHANNEL SDK: \(interstitial\|splash\|rewarded video\).*/[\1]/p' \
  "$log" | tr '\n' ' ')
want="PreMenu Workshop MainMenu [interstitial] [interstitial] Workshop [interstitial] MainMenu [interstitial] "
want+="Kitchen [interstitial] MainMenu [interstitial] "
[ "$seen" = "$want" ] || fail "the session went: $seen"

# The advert for the locked Kitchen comes after its press, not before.
locked=$(grep -n 'KIVO SelectLevel : 关卡未解锁' "$log" | cut -d: -f1)
tail -n +"$locked" "$log" | grep -m1 -e 'CHANNEL SDK' -e 'SCENE: loaded' | grep -q 'interstitial' ||
  fail "no advert between the locked press and the next scene"

# Nothing of the adverts is kept between runs (the locations played since the last advert are
# the scene flow's count: the Workshop twice and the Kitchen).
keys=$(sqlite3 "$data/prefs.sqlite" "select key from prefs where key glob '*AD*' or key glob '*Advert*'" | tr '\n' ' ')
[ "$keys" = "ScenesPlayedFromLastAD " ] || fail "stored advert keys: $keys"
[ "$(sqlite3 "$data/prefs.sqlite" "select value from prefs where key = 'ScenesPlayedFromLastAD'")" = 3 ] ||
  fail "ScenesPlayedFromLastAD is not 3"
echo "adverts session: ok (6 interstitials)"
