#!/usr/bin/env bash
# Every kind of broken content ends a headless run with status 1 after its frames, whether or
# not its line shows without --dev: a level file, the game map (broken or missing), the route
# (also one naming a location the map lacks), the stand, a rule file and a scene that is not
# XML. With --dev each names its file and line.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# name | start scene | file under content/ | sed script that breaks it ("write:TEXT", "delete") | --dev line
cases=$(cat <<'EOF'
level|PreMenu|Resources/Levels/Kitchen.xml|s/baseScore="12000"/baseScore="ten"/|Levels/Kitchen:2: scene attribute baseScore "ten" is not a whole number
game map|PreMenu|Resources/Images/Map/gamemap.xml|s#</locations>#</location>#|In: Images/Map/gamemap error
route|PreMenu|Resources/Images/Map/route.xml|s/step="kettle" location="Kitchen"/step="kettle"/|Images/Map/route:5: routePoint without step or location is skipped
stand|Workshop|Resources/Images/Map/stand.xml|s/timeout="240"/timeout="soon"/|Images/Map/stand:5: reward attribute timeout "soon" is not a whole number
rules|Workshop|Resources/Images/Map/gameplay.xml|write:<gameplay><rule event="tapped"><action type="hide" delay="soon"/></rule></gameplay>|Images/Map/gameplay:1: the attribute delay="soon" is not a number
route off the map|PreMenu|Resources/Images/Map/route.xml|s/step="kettle" location="Kitchen"/step="kettle" location="Kitchn"/|Images/Map/route:5: routePoint location "Kitchn" is not on the game map Images/Map/gamemap
missing game map|PreMenu|Resources/Images/Map/gamemap.xml|delete|Images/Map/gamemap: the game map was not found
scene XML|PreMenu|Scenes/PreMenu.xml|s#</scene>#</scen>#|Scenes/PreMenu.xml:
EOF
)

while IFS='|' read -r name scene file edit line; do
  dir="$work/$name"
  mkdir -p "$dir"
  cp -r "$src/content" "$dir/content"
  if [ "$edit" = delete ]; then
    rm "$dir/content/$file"
  elif [[ "$edit" == write:* ]]; then
    printf '%s\n' "${edit#write:}" > "$dir/content/$file"
  else
    sed -i "$edit" "$dir/content/$file"
    cmp -s "$src/content/$file" "$dir/content/$file" && fail "$name: the edit changed nothing in $file"
  fi
  for dev in "" --dev; do
    out="$dir/out$dev.txt"
    "$curio" --headless --frames 20 --fixed-dt 0.0166 --scene "$scene" --data-dir "$dir/data$dev" \
      --content "$dir/content" $dev > "$out" 2>&1
    status=$?
    [ "$status" -eq 1 ] || { cat "$out"; fail "$name ${dev:-(release)}: status $status, not 1"; }
    grep -q 'ERROR: curio: [0-9]* content error(s)' "$out" || { cat "$out"; fail "$name: no count of the errors"; }
  done
  grep -qF "$line" "$dir/out--dev.txt" || { cat "$dir/out--dev.txt"; fail "$name: --dev does not say \"$line\""; }
done <<< "$cases"
echo "content errors: ok ($(echo "$cases" | wc -l) kinds)"
