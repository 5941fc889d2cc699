#!/usr/bin/env bash
# Starts the editor on a private Xvfb display under openbox and checks that a colour pasted with
# Ctrl+V and a colour typed into the surface's colour field set the surface to the nearest tone the
# command line's `match` finds, each taken back by Ctrl+Z; and that F1 over a pixel takes the
# pickup's colour while "Match Picked Colors Closely" is off and the nearest once it is on.
set -euo pipefail
editor=$1
cli=$2

source "$(dirname "$0")/../support/x_desktop.sh"
start_private_session
palette="$work/skin.tfp"
write_default_palette "$palette"
start_x_desktop 1280x1024

# Starts the editor on the palette and finds where its client area starts.
start_on_palette() {
  start_editor "$palette"
  find_client_area
}

# Every change was taken back, so closing asks nothing.
close_editor() {
  xdotool key --clearmodifiers alt+F4
  wait_for_end "the editor did not close"
}

# The surface swatch's colour as "R,G,B".
surface() {
  pixel 35 $((menu + 230)) | tr -d '('
}

# The surface tone `match` finds for a colour, as "R,G,B".
nearest() {
  "$cli" match "$1" | awk '/^surface / {print $2 "," $3 "," $4}'
}

expect_surface() {
  sleep 0.5
  [[ $(surface) == "$1" ]] || fail "$2: the surface shows $(surface), not $1"
}

start_on_palette
default=$(surface)
[[ $default == "252,237,237" ]] || fail "the surface starts at $default"

printf '#C8324B' | xclip -selection clipboard
xdotool key --clearmodifiers ctrl+v
expect_surface "$(nearest '#C8324B')" "Ctrl+V of #C8324B"
xdotool key --clearmodifiers ctrl+z
expect_surface "$default" "Ctrl+Z after the paste"

# The surface's colour field lies under the colour group's swatches.
xdotool mousemove $((x + 30)) $((y + menu + 394)) click --repeat 3 1
xdotool type --delay 20 '#2E8B57'
xdotool key --clearmodifiers Return
expect_surface "$(nearest '#2E8B57')" "#2E8B57 typed into the surface's field"
xdotool key --clearmodifiers ctrl+z
expect_surface "$default" "Ctrl+Z after the typed colour"

# A patch of #C8324B beside the editor. Off, F1 takes it by the pickup's rule, which gives
# #CF304A for it; on, the nearest tone.
display -title patch -geometry 120x120+1100+850 -size 120x120 xc:'#C8324B' &
pids+=($!)
sleep 1
xdotool windowactivate --sync "$window"
xdotool mousemove 1160 910
xdotool key --clearmodifiers F1
expect_surface "207,48,74" "F1 with Match Picked Colors Closely off"
xdotool key --clearmodifiers ctrl+z
close_editor

# The setting's key ("group/name") as the editor's table of settings gives it.
key=$(sed -n 's/.*kMatchPicksClosely{"\([^"]*\)".*/\1/p' \
  "$(dirname "$0")/../../editor/platform/settings.h")
mkdir -p "$XDG_CONFIG_HOME/Tintfolio"
printf '[%s]\n%s=true\n' "${key%%/*}" "${key#*/}" >>"$XDG_CONFIG_HOME/Tintfolio/Tintfolio.conf"
start_on_palette
xdotool mousemove 1160 910
xdotool key --clearmodifiers F1
expect_surface "$(nearest '#C8324B')" "F1 with Match Picked Colors Closely on"
xdotool key --clearmodifiers ctrl+z
close_editor
echo "typed colours on the X server: paste, colour field, undo and F1 by either rule as expected"
