#!/usr/bin/env bash
# SIGTERM or SIGINT to a headless run of many frames: the program stops at the end of the
# frame it is in, saves the store and exits with 128 + the signal's number; what the game
# stored (the session count of this first start) is in the file afterwards.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v sqlite3 > /dev/null || fail "sqlite3 is needed to read the store (scripts/install-deps brings it)"

for signal in TERM INT; do
  data="$work/data-$signal"
  log="$work/$signal.txt"
  # Hours of frames: only the signal ends this run.
  "$curio" --headless --frames 100000000 --fixed-dt 0.0166 --data-dir "$data" --content "$src/content" \
    > "$log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    grep -q 'SCENE: loaded "Workshop"' "$log" && break
    sleep 0.1
  done
  # The splash opens the first location by itself after five seconds.
  grep -q 'SCENE: loaded "Workshop"' "$log" || { kill -KILL $pid; cat "$log"; fail "SIG$signal: the run never reached the first location"; }
  kill -"$signal" $pid
  # Liveness, not speed: far longer than a frame takes, far shorter than the run would.
  for _ in $(seq 100); do
    kill -0 $pid 2> /dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2> /dev/null; then
    kill -KILL $pid
    fail "SIG$signal: the program was still running 10 s after the signal"
  fi
  wait $pid
  status=$?
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$expected" ] || { cat "$log"; fail "SIG$signal: status $status, not $expected"; }
  grep -q "curio: stopped by SIG$signal after frame [0-9]*; the store is saved" "$log" \
    || { cat "$log"; fail "SIG$signal: the run did not stop through its own handler"; }
  sessions=$(sqlite3 "$data/prefs.sqlite" "SELECT value FROM prefs WHERE key = 'SessionsCount'")
  [ "$sessions" = 1 ] || fail "SIG$signal: the stored session count is \"$sessions\", not 1"
  [ ! -e "$data/prefs.sqlite-wal" ] || fail "SIG$signal: the store was not closed (its log is left)"
done
echo "stop signal: ok"
