#!/usr/bin/env bash
# The two puzzle locations played to their end screens from fresh data folders, replayed from
# records made by `curio autoplay --record` (drags and taps through a player's input path):
#   puzzle_garden.record          the Garden: the hint button once (a misplaced piece flies
#                                 home), every other misplaced piece dragged onto the piece
#                                 lying on its place, then the end screen's tour and Next;
#   puzzle_chapel_window.record   the Chapel Window: the hint button once (a crooked piece
#                                 turns upright), every other one tapped upright, then Next.
# Each must end once, scored by the seconds it took, store its stars, its pass and its in-time
# award, and lead on to the map. Remake the records when the pictures or the cut change:
#   curio autoplay --scene Garden --hints 1 --data-dir D1 --record puzzle_garden.record
#   curio autoplay --scene ChapelWindow --hints 1 --data-dir D2 --record puzzle_chapel_window.record
set -u
curio="$1"; src="$2"
. "$src/tests/e2e/lib/store.bash"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

play() { # location, record, level number, pieces
  local location=$1 data="$work/$1" log="$work/$1.txt"
  "$curio" --replay "$src/tests/e2e/$2" --content "$src/content" --data-dir "$data" --verbose > "$log" 2>&1 ||
    { cat "$log"; fail "$location: the replay did not run to its end"; }
  grep -q 'KIVO TextPanelWorker : DisplayText - Solve the puzzle' "$log" ||
    { cat "$log"; fail "$location: the task line did not ask to solve the puzzle"; }
  grep -q 'KIVO TextPanelWorker : DisplayText - Well done!' "$log" ||
    { cat "$log"; fail "$location: the task line did not say well done"; }
  [ "$(grep -c "KIVO GameLogicPuzzle : the puzzle is complete in $location" "$log")" = 1 ] ||
    { cat "$log"; fail "$location: the puzzle was not completed once"; }
  [ "$(grep -c 'VORTANE - EndGame - DialogTrue' "$log")" = 1 ] || { cat "$log"; fail "$location: the end screen did not open once"; }
  # The puzzle is scored by its seconds: a few seconds for autoplay, never nothing.
  local seconds; seconds=$(sed -n "s/.*Score for level $location = \([0-9.]*\)\$/\1/p" "$log")
  [ -n "$seconds" ] && awk -v s="$seconds" 'BEGIN { exit !(s > 1 && s < 240) }' ||
    { cat "$log"; fail "$location: scored \"$seconds\" seconds"; }
  grep -q 'VORTANE GameLogicPuzzle' "$log" && { cat "$log"; fail "$location: the puzzle reported a content error"; }
  sed -n '/GameButtonsPanel : Next/,$p' "$log" | grep -q 'SCENE: loaded "MainMenu"' ||
    { cat "$log"; fail "$location: Next did not lead on to the map"; }
  expect "$data" "Stars_L$3" 3 "$location: finished well under its base time"
  expect "$data" "FindGame$location" 1 "$location: played once"
  expect "$data" "FindInTime$3" 1 "$location: finished within the stand's time limit"
  expect "$data" starsCount 3 "$location: its stars counted"
  expect "$data" HintNum 2 "$location: one of the three hints used"
  [ "$(grep -c '===提示===' "$log")" = 1 ] || { cat "$log"; fail "$location: the hint button was not used once"; }
  echo "$location: ok ($4 pieces, $seconds s)"
}

play Garden puzzle_garden.record 7 16
# The swap hint moved a misplaced piece home and the one lying there to its old place.
grep -Eq 'Hint object [0-9]+ move to ' "$work/Garden.txt" && grep -Eq 'Second object [0-9]+ move to ' "$work/Garden.txt" ||
  { cat "$work/Garden.txt"; fail "Garden: the hint moved no pieces"; }
play ChapelWindow puzzle_chapel_window.record 8 12
