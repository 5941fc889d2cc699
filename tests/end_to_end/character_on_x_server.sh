#!/usr/bin/env bash
# Starts the editor on a private Xvfb display under openbox with the example character's palette,
# opens the example character through View → Open Character and paths typed into the three file
# dialogs, and checks that its window shows the colours tintfolio-cli render paints the character
# in most, and that the window can be maximised.
set -euo pipefail
editor=$1
cli=$2
character=$(cd "$(dirname "$0")/../../data/character" && pwd)

source "$(dirname "$0")/../support/x_desktop.sh"
start_private_session

palette="$work/character.tfp"
cp "$character/character.tfp" "$palette"
"$cli" render --flats "$character/flats.png" --shading "$character/shading.png" \
  --line-art "$character/line-art.png" "$palette" "$work/cli.png"
# The five colours the character shows most, after the background, as "R,G,B": the lit and
# shadowed stretches of its largest parts.
mapfile -t part_colors < <(convert "$work/cli.png" -format %c histogram:info:- | sort -rn |
  sed -n 's/^ *[0-9]*: (\([0-9]*,[0-9]*,[0-9]*\).*/\1/p' | grep -v '^192,192,192$' | head -n 5)

start_x_desktop 1280x1024
start_editor "$palette"

xdotool key --clearmodifiers alt+v
sleep 0.5
xdotool key a
sleep 1.5
for picture in flats shading line-art; do
  xdotool type --delay 20 "$character/$picture.png"
  xdotool key --clearmodifiers Return
  sleep 1.5
done

character_window=""
for _ in $(seq 1 50); do
  character_window=$(xdotool search --all --onlyvisible --pid "$editor_pid" --name 'キャラクター' 2>/dev/null | head -n 1 || true)
  [[ -n $character_window ]] && break
  sleep 0.1
done
[[ -n $character_window ]] || fail "no character window appeared"
sleep 1

# Enlarged to fit the window, the character keeps each part's flat stretches of one colour.
shown=$(import -window "$character_window" -depth 8 txt:-)
for color in "${part_colors[@]}"; do
  count=$(grep -c "^[0-9]*,[0-9]*: ($color[,)]" <<<"$shown" || true)
  ((count >= 50)) || fail "the character window shows the colour $color on $count pixels"
done

# A double click on the title bar maximises a window under openbox.
left=$(xwininfo -id "$character_window" | awk '/Absolute upper-left X/ {print $4}')
top=$(xwininfo -id "$character_window" | awk '/Absolute upper-left Y/ {print $4}')
xdotool mousemove $((left + 100)) $((top - 8)) click --repeat 2 --delay 80 1
sleep 1.5
width=$(xwininfo -id "$character_window" | awk '/Width:/ {print $2}')
((width >= 1200)) || fail "the character window is $width pixels wide after maximising"
echo "character on the X server: painted in the command line's colours, maximised to $width pixels"
