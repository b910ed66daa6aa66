#!/usr/bin/env bash
# The town map as a player meets it: Templates/Map/MapPanel placed in a copy of the demo's main
# menu (as the menu will hold it), on a fresh store. A click on the house opens its card with
# the Workshop and the Kitchen, on a 1280x720 screen and on a wide 2340x1080 one at a phone's
# density; the wheel zooms out. Each run must exit 0 without an error or warning, and each
# click must change what is drawn where the house is.
set -u
curio="$1"; src="$2"; compare="$3"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; failed=1; }
failed=0

content="$work/content"
mkdir "$content" && cp -R "$src/content/." "$content/"
cat > "$content/Scenes/MainMenu.xml" <<'SCENE'
<scene name="MainMenu">
  <instance template="Templates/AppController" name="AppController"/>
  <instance template="Templates/Map/MapPanel" name="MapPanel"/>
  <object name="DialogCanvas">
    <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
    <Canvas sortingOrder="30"/>
    <CanvasScaler referenceWidth="800"/>
  </object>
  <object name="EventSystem"><EventSystem/></object>
</scene>
SCENE

# name | size | dpi | where the house is drawn at the start (pixels, from the lower left)
cases=$(cat <<'TABLE'
standard|1280 720|96|715 340
wide|2340 1080|400|1290 520
TABLE
)

while IFS='|' read -r name size dpi house; do
  [ -n "$name" ] || continue
  record="$work/$name.record"
  {
    echo "curio-input 1"; echo "scene MainMenu"; echo "seed 1"; echo "frame_time 0.0166666667"
    echo "size $size"; echo "dpi $dpi"
    echo "20 mouse_move $house"; echo "20 mouse_down 0 $house"; echo "22 mouse_up 0 $house"
    echo "140 wheel 0 -10"; echo "141 wheel 0 -10"; echo "170 end"
  } > "$record"
  "$curio" --dev --content "$content" --replay "$record" --data-dir "$work/data-$name" \
    --screenshot "10:$work/$name-start.png" --screenshot "120:$work/$name-bunch.png" \
    --screenshot "169:$work/$name-out.png" > "$work/$name.log" 2>&1
  status=$?
  problems=$(grep -E '^(ERROR|WARNING):' "$work/$name.log" | grep -v 'Log Event EventLevelStart' || true)
  [ "$status" -eq 0 ] || fail "$name: exit status $status"
  [ -z "$problems" ] || fail "$name: $problems"
  for shot in start bunch out; do
    [ -s "$work/$name-$shot.png" ] || fail "$name: no picture of the $shot"
  done
  # The card over the house and the zoomed-out town are other pictures than the start.
  for shot in bunch out; do
    if "$compare" "$work/$name-start.png" "$work/$name-$shot.png" --tolerance 16 --max-share 0.02 > /dev/null; then
      fail "$name: the $shot looks like the start; the click or the wheel did nothing"
    fi
  done
done <<< "$cases"
[ "$failed" -eq 0 ] && echo "the town map opens the house and zooms, on both screens"
exit $failed
