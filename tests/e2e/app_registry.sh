#!/usr/bin/env bash
# The application object reads the demo's game map: a development run with --verbose names
# every location it registers; without --verbose the game keeps its information lines to itself.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$curio" --headless --frames 30 --fixed-dt 0.0166 --data-dir "$(mktemp -d -p "$work")" --content "$src/content" \
  --dev --verbose > "$work/verbose.txt" 2>&1 || { cat "$work/verbose.txt"; fail "the verbose run failed"; }

expected="0, 12000, 300, 150, 12
1, 12000, 300, 150, 10
2, 10000, 240, 200, 12
3, 4000, 120, 100, 3
4, 10000, 240, 250, 7
5, 8000, 240, -1, 16
6, 8000, 240, -1, 12
7, 14000, 360, 150, 14
8, 14000, 360, 150, 14
9, 16000, 300, 200, 15"
got=$(sed -n 's/^INFO: -> Add LevelParameters(\(.*\)) to LevelsData$/\1/p' "$work/verbose.txt")
[ "$got" = "$expected" ] || { cat "$work/verbose.txt"; fail "registered locations differ; got:
$got"; }
grep -Eq '^(ERROR|WARNING): .*(In: |Levels/|Images/Map/|AppController)' "$work/verbose.txt" && { cat "$work/verbose.txt"; fail "the demo content logs problems"; }

"$curio" --headless --frames 30 --fixed-dt 0.0166 --data-dir "$(mktemp -d -p "$work")" --content "$src/content" \
  --dev > "$work/quiet.txt" 2>&1 || { cat "$work/quiet.txt"; fail "the run without --verbose failed"; }
grep -q '^INFO: -> ' "$work/quiet.txt" && { cat "$work/quiet.txt"; fail "information lines of the game without --verbose"; }
grep -q 'Add LevelParameters' "$work/quiet.txt" && fail "registry lines without --verbose"
echo "app registry: ok"
