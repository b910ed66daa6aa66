#!/usr/bin/env bash
# scripts/check-statics finds exactly the lines of sample.cpp.in marked "finding:", with the
# names they name: it catches each pattern of mutable state and leaves const values,
# functions, casts, strings and comments alone.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
script="$here/../../scripts/check-statics"
sample="$here/sample.cpp.in"

expected=$(grep -n '// finding:' "$sample" | while IFS= read -r hit; do
    line=${hit%%:*}
    for name in ${hit##*finding: }; do echo "$line $name"; done
done | sort)
found=$("${PYTHON3:-python3}" "$script" --list "$sample" | sed -E 's/^[^:]*:([0-9]+): ([A-Za-z_0-9]+) .*/\1 \2/' | sort)

if [ "$expected" != "$found" ]; then
    echo "check-statics found other lines than the sample marks"
    diff <(echo "$expected") <(echo "$found") || true
    exit 1
fi
[ -n "$found" ] || { echo "the sample marks nothing"; exit 1; }
echo "check-statics: all $(echo "$found" | wc -l) marked findings, nothing else"
