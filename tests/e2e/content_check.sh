#!/usr/bin/env bash
# `curio check` passes the demo clean: exit 0 and not one line, no warning either, so a
# broken reference or an unused picture never lands. Also: its usage, and --help naming it.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$curio" check --content "$src/content" > "$work/out.txt" 2>&1
status=$?
if [ "$status" -ne 0 ] || [ -s "$work/out.txt" ]; then
  cat "$work/out.txt"
  fail "curio check on the demo: status $status, $(wc -l < "$work/out.txt") line(s)"
fi

"$curio" check --frobnicate > "$work/flag.txt" 2>&1
[ $? -eq 2 ] || fail "an unknown flag of check should exit 2"
grep -q 'usage: curio check' "$work/flag.txt" || fail "an unknown flag of check should print its usage"
"$curio" check --content "$work/none" > /dev/null 2>&1
[ $? -eq 2 ] || fail "a missing content folder should exit 2"

"$curio" --help > "$work/help.txt" || fail "--help failed"
for word in 'curio check' 'curio autoplay' '--content DIR ' '--screenshot FRAME:FILE ' '--verbose '; do
  grep -qF -- "$word" "$work/help.txt" || fail "--help does not describe \"$word\""
done
echo "curio check passes the demo clean"
