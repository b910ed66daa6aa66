#!/usr/bin/env bash
# Loads every scene of the demo's build list headless for a few hundred frames with --dev
# and fails on any error or warning not listed in smoke_expected.txt, so broken content
# never lands.
set -u
curio="$1"; src="$2"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
expected="$here/smoke_expected.txt"
scenes=$(grep -o '<scene name="[^"]*"' "$src/content/build.xml" | sed 's/.*name="//; s/"$//')
failed=0
for scene in $scenes; do
  "$curio" --headless --dev --scene "$scene" --frames 240 --fixed-dt 0.0166 --data-dir "$work/data-$scene" \
    --content "$src/content" > "$work/$scene.log" 2>&1
  status=$?
  problems=$(grep -E '^(ERROR|WARNING):' "$work/$scene.log" | grep -v -F -f <(grep -v '^#' "$expected" | sed '/^$/d') || true)
  if [ "$status" -ne 0 ] || [ -n "$problems" ]; then
    echo "FAIL: scene $scene (status $status)"
    echo "$problems" | head -20
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "every scene loads cleanly: $(echo $scenes | wc -w) scenes"
exit $failed
