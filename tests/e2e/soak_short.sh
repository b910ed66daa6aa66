#!/usr/bin/env bash
# A short soak: random taps, drags, keys and resizes replayed over every scene of the build
# list for a few hundred frames each; no run may crash or stop answering. `make soak` is
# the long run under the sanitizers.
set -u
curio="$1"; src="$2"
scenes=$(grep -c '<scene name=' "$src/content/build.xml")
bash "$src/scripts/soak" --binary "$curio" --content "$src/content" --frames $((scenes * 300)) --seed 11 \
  --run-frames 300 --jobs 4
