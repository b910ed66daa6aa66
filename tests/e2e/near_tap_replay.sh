#!/usr/bin/env bash
# Plays tests/e2e/near_tap_replay.record headless: taps beside a findable object in the
# Workshop. A tap within half a centimetre of the candle, where its picture is transparent at
# the point of its rectangle nearest the tap, is neither a find nor a miss; one where the
# picture is opaque there finds the candle; a tap far from everything is one miss. The
# positions are screen pixels (y from the bottom) for the Workshop's art as it is; if the art
# or its layout changes, find the candle's edge again from the "CATCHER" lines of the log.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { cat "$log"; echo "FAIL: $*"; exit 1; }
log="$work/log.txt"

"$curio" --replay "$src/tests/e2e/near_tap_replay.record" --content "$src/content" --data-dir "$work/data" \
  --verbose > "$log" 2>&1 || fail "the replay did not run to its end"

count() { grep -c -- "$1" "$log"; }
[ "$(count 'WARNING: -> CATCHER : selected item candle dst=')" = 2 ] || fail "the two taps beside the candle did not both reach it"
[ "$(count 'they are all transparent')" = 1 ] || fail "the tap level with the transparent edge was not told apart"
[ "$(count 'event: foundDidOut, actor: candle')" = 1 ] || fail "the tap beside the candle did not find it"
[ "$(count 'PickItem : ChangeScore')" = 1 ] || fail "not exactly one find was scored"
[ "$(count 'WARNING: -> CATCHER : nearest item ')" = 1 ] || fail "the tap on the window pane was not a miss"
[ "$(count 'GameLogicFind countPress = ')" = 1 ] || fail "a near tap was counted as a miss"
grep -q 'GameLogicFind countPress = 1$' "$log" || fail "the miss was not the first of its window"
echo "near taps: ok"
