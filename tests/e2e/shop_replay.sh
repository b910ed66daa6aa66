#!/usr/bin/env bash
# Plays tests/e2e/shop_replay.record headless: the drawer's Shop entry opens the shop in the
# Workshop and a tap buys Quick Hints, once for each answer of the local store
# (CURIO_PURCHASES): granted, cancelled, failed. A second run on the granted run's data folder
# (the game started again) finds Quick Hints owned and the tap only says so.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { cat "$log"; echo "FAIL: $*"; exit 1; }

play() { # answer data-folder log
  log="$3"
  CURIO_PURCHASES="$1" "$curio" --replay "$src/tests/e2e/shop_replay.record" --content "$src/content" \
    --data-dir "$2" --verbose > "$log" 2>&1 || fail "the replay ($1) did not run to its end"
  grep -q 'ShopResiser : ShopItemClick - IAP_FastHint\|is already purchased' "$log" ||
    fail "the tap did not reach the Quick Hints row ($1)"
}

play grant "$work/granted" "$work/grant.txt"
grep -q 'PURCHASE: granted IAP_FastHint' "$log" || fail "the purchase was not granted"
grep -q 'KivoPlayer : Set FastHint to true' "$log" || fail "the purchase did not grant fast hints"

play cancel "$work/cancelled" "$work/cancel.txt"
grep -q 'did not go through: UserCancelled' "$log" || fail "the cancelled purchase was not told"
! grep -q 'KivoPlayer : EnableFeature' "$log" || fail "a cancelled purchase granted something"

play fail "$work/failed" "$work/fail.txt"
grep -q 'did not go through: PurchaseFailed' "$log" || fail "the failed purchase was not told"
! grep -q 'KivoPlayer : EnableFeature' "$log" || fail "a failed purchase granted something"

play grant "$work/granted" "$work/again.txt"
grep -q 'ShopResiser : FastHint is already enabeled' "$log" || fail "after a restart fast hints are not owned"
grep -q 'ShopResiser : onClick - IAP_FastHint is already purchased' "$log" ||
  fail "after a restart the owned row sold again"
! grep -q 'PURCHASE: granted' "$log" || fail "after a restart the owned row was bought again"
echo "shop replay: ok"
