#!/usr/bin/env bash
# `curio check` on broken copies of the demo: each case copies content/, applies one fault,
# and expects the exit status and a line naming the file and line of the fault.
set -u
curio="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

# name | status | expected line (extended regular expression) | the fault, run in the copy
cases=$(cat <<'TABLE'
missing picture|1|^Scenes/Kitchen\.xml:[0-9]+: error: sprite "Images/Kitchen/cup" was not found|rm Resources/Images/Kitchen/cup.png
missing word|1|^Scenes/Kitchen\.xml:[0-9]+: error: the item name "cup" has no word in Resources/Localization/en\.xml|sed -i '/<text key="cup">/d' Resources/Localization/en.xml
misspelt route location|1|^Resources/Images/Map/route\.xml:5: error: the step "kettle" is played in "Kichen"|sed -i 's/step="kettle" location="Kitchen"/step="kettle" location="Kichen"/' Resources/Images/Map/route.xml
route shows an unknown location|1|^Resources/Images/Map/route\.xml:6: error: the step "boxes" shows "Atic" on the map|sed -i 's/showOnMap="Attic"/showOnMap="Atic"/' Resources/Images/Map/route.xml
rule names an unknown actor|1|^Resources/Images/Kitchen/gameplay\.xml:15: error: show acts on "honey_pot", which is no object of the scene Kitchen|sed -i '15s/honey_jar/honey_pot/' Resources/Images/Kitchen/gameplay.xml
rule item is no object|1|^Resources/Images/Kitchen/gameplay\.xml:9: error: the rule's item "cupbord"|sed -i 's/item="cupboard"/item="cupbord"/' Resources/Images/Kitchen/gameplay.xml
rule condition names an unknown object|1|^Resources/Images/Kitchen/gameplay\.xml:10: error: the condition objInRepo names "spoonn"|sed -i '10s|<condition .*/>|<condition type="objInRepo" p1="spoonn"/>|' Resources/Images/Kitchen/gameplay.xml
rule plays a missing sound|1|^Resources/Images/Kitchen/gameplay\.xml:12: error: playsoundfile plays "pageturn\.ogg"|rm Resources/Sounds/pageturn.ogg
fixed list names a non-findable object|1|^Scenes/Kitchen\.xml:[0-9]+: error: firstElements names "cupboard", which is not findable|sed -i 's|firstElements="@LevelCanvas/LevelPanel/BackgroundArt/teapot|firstElements="@LevelCanvas/LevelPanel/BackgroundArt/cupboard|' Scenes/Kitchen.xml
exclusive group with an unknown name|1|^Scenes/Kitchen\.xml:[0-9]+: error: the exclusiveGroup "spoon,fork,ladel" names "ladel"|sed -i 's/exclusiveGroup="spoon,fork/exclusiveGroup="spoon,fork,ladel/' Scenes/Kitchen.xml
location missing from build.xml|1|^Resources/Images/Map/gamemap\.xml:9: error: the location "Kitchen" has no scene in build\.xml|sed -i '/name="Kitchen"/d' build.xml
build order swapped|1|^build\.xml:7: error: position 3 of the build order is "Attic", but location 2 of the game map is "Kitchen"|sed -i -e 's/"Kitchen" file="Scenes\/Kitchen"/"TMP"/' -e 's/"Attic" file="Scenes\/Attic"/"Kitchen" file="Scenes\/Kitchen"/' -e 's/"TMP"/"Attic" file="Scenes\/Attic"/' build.xml
scene file missing|1|^build\.xml:9: error: the scene "HarbourStreet" names the file Scenes/HarbourStreet\.xml, which does not exist|rm Scenes/HarbourStreet.xml
missing level file|1|^Resources/Images/Map/gamemap\.xml:10: error: the location "Attic" has no level file Resources/Levels/Attic\.xml|rm Resources/Levels/Attic.xml
missing sound|1|^Resources/Images/Map/gamemap\.xml:9: error: sound "kitchen_loop\.ogg" names no sound|rm Resources/Sounds/kitchen_loop.ogg
unreachable location|1|^Resources/Images/Map/gamemap\.xml:10: error: no route step or map button leads to the location "Attic"|sed -i '/step="boxes"/d' Resources/Images/Map/route.xml
stand reward for no location|1|^Resources/Images/Map/stand\.xml:5: error: the reward names "Workshp"|sed -i '5s/Workshop/Workshp/' Resources/Images/Map/stand.xml
missing template|1|^Scenes/Kitchen\.xml:[0-9]+: error: the template "Templates/Hud/PopUpScore" does not exist|rm Templates/Hud/PopUpScore.xml
missing contour in contour mode|1|^Scenes/Kitchen\.xml:[0-9]+: error: in contour mode the task panel shows Images/Kitchen/cup_contour|rm Resources/Images/Kitchen/cup_contour.png
game map that is not XML|1|^Resources/Images/Map/gamemap\.xml:[0-9]+: error: |printf '<gamemap>\n<locations>\n' > Resources/Images/Map/gamemap.xml
level file that is not XML|1|^Resources/Levels/Attic\.xml:[0-9]+: error: |printf '<scene name="Attic"\n' > Resources/Levels/Attic.xml
missing animation file|1|^Templates/Hud/TaskWord\.xml:[0-9]+: error: resource "Images/Hud/word_struck" was not found|rm Resources/Images/Hud/word_struck.xml
animation key shows a missing picture|1|^Resources/Images/Hud/score_popup\.xml:[0-9]+: error: the key shows the picture "Images/Hud/nothing"|sed -i '0,/<key /s/<key /<key sprite="Images\/Hud\/nothing" /' Resources/Images/Hud/score_popup.xml
word missing in one language|1|^Resources/Localization/ru\.xml: error: the key "menu\.stay" of Resources/Localization/en\.xml has no text here|sed -i '/<text key="menu.stay">/d' Resources/Localization/ru.xml
hint word missing|1|^Resources/Images/Kitchen/gameplay\.xml:5: error: sethint shows the word "kitchen_opening", which Resources/Localization/en\.xml does not have|sed -i '/key="kitchen_opening"/d' Resources/Localization/en.xml
rule for another scene|1|^Resources/Images/Kitchen/gameplay\.xml:9: error: the rule is for the scene "Workshop"|sed -i '9s/scene=""/scene="Workshop"/' Resources/Images/Kitchen/gameplay.xml
picture missing in a template no scene places yet|1|^Templates/Map/MapPanel\.xml:[0-9]+: error: sprite "Images/Map/nothing" was not found|sed -i 's|"Images/Map/town_map"|"Images/Map/nothing"|' Templates/Map/MapPanel.xml
map button for no location|1|^Templates/Map/MapPanel\.xml:[0-9]+: error: the map button "Level11Button" starts location 11, which the game map has not \(it has 10\)|sed -i 's/name="Level10Button"/name="Level11Button"/' Templates/Map/MapPanel.xml
location without a map button|1|^Resources/Images/Map/gamemap\.xml:[0-9]+: error: the location "Garden" has no button on the map|sed -i '/name="Level6Button"/,/<\/instance>/d' Templates/Map/MapPanel.xml
bunch names a missing button|1|^Templates/Map/MapPanel\.xml:[0-9]+: error: the bunch "HouseButton" names "Level12Button", which is no location button of the map|sed -i 's/Level5Button,Level8Button"/Level5Button,Level12Button"/' Templates/Map/MapPanel.xml
script shows a missing picture|1|^Resources/Images/HarbourStreet/walk\.xml:[0-9]+: error: the script shows the picture "Scripts/barge"|sed -i 's|image="Scripts/boat"|image="Scripts/barge"|' Resources/Images/HarbourStreet/walk.xml
script frame missing|1|^Resources/Images/Scripts/gull/gull\.xml:[0-9]+: error: the frame Images/Scripts/gull/gull_2 is not under Resources|rm Resources/Images/Scripts/gull/gull_2.png
script keypoint number that does not read|1|^Resources/Images/Map/FinalScript\.xml:[0-9]+: error: "slow" is no number \(attribute dt|sed -i '0,/dt="1.2"/s/dt="1.2"/dt="slow"/' Resources/Images/Map/FinalScript.xml
unused picture|0|^Resources/Images/Kitchen/spare\.png: warning: no scene|cp Resources/Images/Kitchen/cup.png Resources/Images/Kitchen/spare.png
TABLE
)

failed=0
count=0
while IFS='|' read -r name status expected fault; do
  [ -n "$name" ] || continue
  count=$((count + 1))
  copy="$work/case$count"
  cp -r "$src/content" "$copy"
  (cd "$copy" && eval "$fault") || { echo "FAIL: $name: the fault did not apply"; failed=1; continue; }
  "$curio" check --content "$copy" > "$work/out$count.txt" 2>&1
  got=$?
  if [ "$got" -ne "$status" ] || ! grep -Eq -- "$expected" "$work/out$count.txt"; then
    echo "FAIL: $name: expected status $status and a line matching: $expected"
    echo "  got status $got:"; sed 's/^/    /' "$work/out$count.txt" | head -20
    failed=1
  fi
  # A warning-only fault prints nothing but its warnings.
  if [ "$status" -eq 0 ] && grep -q ': error: ' "$work/out$count.txt"; then
    echo "FAIL: $name: a warning-only fault printed an error"; failed=1
  fi
  rm -rf "$copy"
done <<< "$cases"
[ "$failed" -eq 0 ] && echo "curio check reports each of $count broken copies of the demo"
exit $failed
