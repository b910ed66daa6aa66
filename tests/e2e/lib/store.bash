# What the end-to-end checks share: failing with a message, and reading the preference store a
# run left in its data folder. Sourced by the checks: . "$src/tests/e2e/lib/store.bash"
fail() { echo "FAIL: $*"; exit 1; }
command -v sqlite3 > /dev/null || fail "sqlite3 is missing (scripts/install-deps installs it)"
# pref DATA_FOLDER KEY: the stored value, empty when there is none.
pref() { sqlite3 "$1/prefs.sqlite" "select value from prefs where key = '$2'"; }
# expect DATA_FOLDER KEY VALUE WHAT: fails, saying what the key means, unless it holds VALUE.
expect() {
  local got; got=$(pref "$1" "$2")
  [ "$got" = "$3" ] || fail "$4: $2 is \"$got\", not \"$3\""
}
