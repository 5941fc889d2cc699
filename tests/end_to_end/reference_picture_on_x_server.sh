#!/usr/bin/env bash
# Starts the editor on a private Xvfb display under openbox, opens a picture of one flat colour
# with Ctrl+R and a path typed into the file dialog, and checks that Click, Shift+Click and
# Ctrl+Click on it set the same tones as F1, F2 and F3 over it, that Ctrl+Z takes a click back,
# and that the picture is shown again at the next start.
set -euo pipefail
editor=$1

source "$(dirname "$0")/../support/x_desktop.sh"
start_private_session

palette="$work/skin.tfp"
write_default_palette "$palette"
color='3C8C5A'
convert -size 300x200 "xc:#$color" "$work/study.png"

start_x_desktop 1280x1024

# The screen point in the middle of the picture's colour, as "X Y": the centre of the box its
# pixels fill, away from the picture's edges.
picture_point() {
  import -window root -depth 8 txt:- | grep -i "#$color" | awk -F'[,:]' '{print $1, $2}' >"$work/points"
  local count
  count=$(wc -l <"$work/points")
  ((count > 1000)) || fail "the picture is not on the screen ($count pixels of its colour)"
  awk 'NR == 1 || $1 < l {l = $1} NR == 1 || $1 > r {r = $1} NR == 1 || $2 < t {t = $2}
       NR == 1 || $2 > b {b = $2} END {print int((l + r) / 2), int((t + b) / 2)}' "$work/points"
}

# Adds the tones shown as a colour set, saves, prints the saved line and takes the colour set
# back out again.
shown_line() {
  xdotool key --clearmodifiers Insert
  sleep 0.3
  xdotool key --clearmodifiers ctrl+s
  sleep 0.5
  tail -n 1 "$palette"
  xdotool key --clearmodifiers ctrl+z
  sleep 0.3
}

start_editor "$palette"
xdotool key --clearmodifiers ctrl+r
sleep 1
xdotool type --delay 20 "$work/study.png"
xdotool key --clearmodifiers Return
sleep 1
read -r px py < <(picture_point)
xdotool mousemove "$px" "$py"
sleep 0.3
start_line=$(shown_line)

for pick in "F1 -" "F2 shift" "F3 ctrl"; do
  read -r key modifier <<<"$pick"
  xdotool key "$key"
  sleep 0.5
  screen_line=$(shown_line)
  [[ $screen_line != "$start_line" ]] || fail "$key over the picture changed nothing"
  xdotool key --clearmodifiers ctrl+z
  sleep 0.3
  if [[ $modifier == - ]]; then
    xdotool click 1
  else
    xdotool keydown "$modifier" click 1 keyup "$modifier"
  fi
  sleep 0.5
  clicked_line=$(shown_line)
  [[ $clicked_line == "$screen_line" ]] || fail "the click for $key gave '$clicked_line', not '$screen_line'"
  xdotool key --clearmodifiers ctrl+z
  sleep 0.3
  [[ $(shown_line) == "$start_line" ]] || fail "undo after the click for $key left other tones"
done

# The last undo left a change unsaved: closing asks, and No closes without saving.
xdotool key --clearmodifiers alt+F4
sleep 1
xdotool key --clearmodifiers alt+n
wait_for_end "closing the window did not end the editor"
start_editor "$palette"
picture_point >/dev/null
echo "reference picture on the X server: opened, picked, undone and restored as expected"
