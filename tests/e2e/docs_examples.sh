#!/usr/bin/env bash
# The guides hold: every whole scene (root <scene> ... </scene>) and template (root
# <template>) shown in a ```xml fence of docs/*.md runs as written. Each goes into a copy of
# the demo content: a scene as Scenes/<its name>.xml, a template as
# Templates/Docs/<page>_<n>.xml placed by an <instance> in a small scene. The rest of what a
# location needs (build entry, game-map location, level file, stand and route entries; see
# docs/adding-a-location.md) is added by the test, so only the example itself is on trial.
# Each runs headless with --dev and must exit 0 with no ERROR or WARNING line beyond the
# short list below; an example holding findable objects (tag="Items" with a PickItem) must
# be played to its end, with a score, by `curio autoplay`. Then `curio check` must pass the
# copy clean. Every xml fence, fragments too, must give a stretched rectangle its sizeDelta.
# A fence whose previous line is <!-- fragment --> is a piece of a bigger file and is not run.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; failed=1; }
failed=0

# Lines a headless run may print; each fixed text is matched anywhere in the line.
expected=(
  # A development run shows every analytics event as a warning; each location load starts a level.
  'Log Event EventLevelStart'
)

content="$work/content"
mkdir "$content" && cp -R "$src/content/." "$content/"
map="$content/Resources/Images/Map"

# Pulls the examples out of one page: writes <out>/<n>.xml for each whole scene or template.
extract() {
  awk -v out="$2" '
    /^```xml/ { if (prev !~ /<!-- *fragment *-->/) { keep = 1; n++; file = out "/" n ".xml" } next }
    /^```/    { keep = 0; next }
    keep      { print > file }
    { if ($0 !~ /^[[:space:]]*$/) prev = $0 }
  ' "$1"
}

# Prints page:line for each rectangle in an xml fence (fragments too) that stretches between
# two anchors but leaves out sizeDelta: it then keeps the default 100 x 100 on top of the
# anchors, and an author copying it gets every object far too large.
unsized_rects() {
  awk -v page="$1" '
    /^```xml/ { xml = 1; next }
    /^```/    { xml = 0; next }
    xml && /<RectTransform / && !/sizeDelta=/ {
      lo = $0; sub(/.*anchorMin="/, "", lo); sub(/".*/, "", lo)
      hi = $0; sub(/.*anchorMax="/, "", hi); sub(/".*/, "", hi)
      if (lo != hi) print page ":" NR
    }
  ' "$2"
}

# A location's entries beside its scene file, in the order the game map and build list need.
add_location() {
  local name="$1"
  sed -i "s#^  <scene name=\"LoadScreen\"#  <scene name=\"$name\" file=\"Scenes/$name\"/>\n&#" "$content/build.xml"
  sed -i "s#^  </locations>#    <location name=\"$name\" file=\"$name.xml\" sound=\"house_loop.ogg\"/>\n&#" "$map/gamemap.xml"
  sed -i "s#^</route>#  <routePoint step=\"docs_$name\" location=\"$name\"/>\n&#" "$map/route.xml"
  sed -i "s#^</stand>#  <reward location=\"$name\"/>\n&#" "$map/stand.xml"
  # Its button on the town map, numbered by its place in the game map, hidden as a stub is.
  local number; number=$(grep -c '<location ' "$map/gamemap.xml")
  sed -i "s#^          <!-- ClockTower -->#          <instance template=\"Templates/Map/LevelButton\" name=\"Level${number}Button\"><SelectLevel levelIsHidden=\"true\"/></instance>\n&#" \
    "$content/Templates/Map/MapPanel.xml"
  echo "<scene name=\"$name\" game_type=\"list\" baseScore=\"12000\" itemScore=\"150\" baseTime=\"300\" items_to_find=\"1\"/>" \
    > "$content/Resources/Levels/$name.xml"
}

# Places a template example in the smallest scene that shows it.
template_scene() {
  cat <<EOF
<scene name="$1">
  <instance template="Templates/AppController" name="AppController"/>
  <instance template="$2" name="Example"/>
  <object name="EventSystem"><EventSystem/></object>
</scene>
EOF
}

mkdir -p "$content/Templates/Docs"
scenes=()
for page in "$src"/docs/*.md; do
  stem=$(basename "$page" .md); stem=${stem//-/_}
  mkdir -p "$work/x/$stem"
  extract "$page" "$work/x/$stem"
  for at in $(unsized_rects "docs/$(basename "$page")" "$page"); do
    fail "$at: a stretched RectTransform without sizeDelta (it comes out 100 x 100 units too large)"
  done
  for example in "$work/x/$stem"/*.xml; do
    [ -e "$example" ] || continue
    root=$(grep -v -E '^[[:space:]]*(<!--.*-->)?[[:space:]]*$' "$example" | head -n 1)
    n=$(basename "$example" .xml)
    case "$root" in
      '<scene '*)
        # A self-closed <scene .../> is a build-list entry or a level file, not a scene.
        grep -q '</scene>' "$example" || continue
        name=$(sed -n 's/^<scene name="\([^"]*\)".*/\1/p' <<< "$root")
        [ -n "$name" ] || { fail "docs/$stem.md example $n: a scene without a name"; continue; }
        [ -e "$content/Scenes/$name.xml" ] && { fail "docs/$stem.md example $n: scene $name is already in the demo; give the example its own name"; continue; }
        cp "$example" "$content/Scenes/$name.xml" ;;
      '<template'*)
        name="Docs_${stem}_$n"
        cp "$example" "$content/Templates/Docs/${stem}_$n.xml"
        template_scene "$name" "Templates/Docs/${stem}_$n" > "$content/Scenes/$name.xml" ;;
      *) continue ;;
    esac
    add_location "$name"
    scenes+=("$name|docs/$stem.md example $n")
  done
done
[ "${#scenes[@]}" -ge 2 ] || fail "found ${#scenes[@]} scene or template examples in docs/; expected the HUD and architecture scenes at least"

for entry in "${scenes[@]}"; do
  name=${entry%%|*}; where=${entry#*|}
  log="$work/$name.log"
  "$curio" --headless --dev --scene "$name" --frames 30 --fixed-dt 0.0166 --data-dir "$work/data-$name" \
    --content "$content" > "$log" 2>&1
  status=$?
  problems=$(grep -E '^(ERROR|WARNING):' "$log" | grep -v -F -f <(printf '%s\n' "${expected[@]}") || true)
  grep -q "SCENE: loaded \"$name\"" "$log" || problems="$problems
the scene never loaded"
  if [ "$status" -ne 0 ] || [ -n "$problems" ]; then
    fail "$where (scene $name, status $status):"
    echo "$problems" | head -20
  fi
  if grep -q 'tag="Items"' "$content/Scenes/$name.xml" && grep -q '<PickItem ' "$content/Scenes/$name.xml"; then
    "$curio" autoplay --scene "$name" --seed 1 --content "$content" > "$work/$name.play" 2>&1
    grep -Eq "^autoplay: $name: finished in [0-9]+ frames, score [1-9]" "$work/$name.play" \
      || { fail "$where: autoplay did not find its objects for a score"; grep '^autoplay' "$work/$name.play"; }
  fi
done

if ! "$curio" check --content "$content" > "$work/check.txt" 2>&1 || [ -s "$work/check.txt" ]; then
  fail "curio check on the demo with the examples added:"
  cat "$work/check.txt"
fi

[ "$failed" -eq 0 ] && echo "every docs example runs as written: ${#scenes[@]} scene and template examples"
exit $failed
