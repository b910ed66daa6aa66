#!/usr/bin/env bash
# A record line out of range (a huge resize, seed, size or density) is refused with its line:
# the replay stops with status 1 before it starts. A flag out of range gets one line and 2.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

records=(
  "3|size 320 240\n3 resize 1000000000 1000000000"
  "2|seed 1e30"
  "2|size 99999 99999"
  "2|dpi 1e39"
)
for entry in "${records[@]}"; do
  line=${entry%%|*}
  printf "curio-input 1\n${entry#*|}\n5 end\n" > "$work/run.rec"
  "$curio" --replay "$work/run.rec" --content "$src/content" --data-dir "$work/data" > "$work/out.txt" 2>&1
  status=$?
  [ "$status" -eq 1 ] || { cat "$work/out.txt"; fail "\"${entry#*|}\": status $status, not 1"; }
  grep -q "run.rec:$line: .*; the replay stops" "$work/out.txt" || { cat "$work/out.txt"; fail "no line $line named"; }
  [ "$(wc -l < "$work/out.txt")" -eq 1 ] || { cat "$work/out.txt"; fail "more than one line"; }
done

for flags in "--size 0x720" "--size 20000x100" "--dpi nan" "--dpi 1e30" "--seed -1" "--frames 1e3" \
             "--seed 18446744073709551616"; do
  # shellcheck disable=SC2086 # the flag and its value are two words
  "$curio" --headless $flags > "$work/flag.txt" 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "$flags: status $status, not 2"
  [ "$(wc -l < "$work/flag.txt")" -eq 1 ] || { cat "$work/flag.txt"; fail "$flags: not one line"; }
  grep -q "^curio: ${flags%% *} takes" "$work/flag.txt" || { cat "$work/flag.txt"; fail "$flags: the line does not name the flag"; }
done
echo "replay limits: ok"
