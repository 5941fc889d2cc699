#!/usr/bin/env bash
# Starts the editor on a private Xvfb display under openbox, chooses a preview picture with
# Ctrl+Shift+P and a path typed into the file dialog, and checks that the preview shows the
# current colour set on it, that the palette sheet saved from the View menu is the one
# tintfolio-cli sheet writes for the same palette and picture, and that the choice is still there
# after a restart.
set -euo pipefail
editor=$1
cli=$2

source "$(dirname "$0")/../support/x_desktop.sh"
start_private_session

# A palette of one colour set in the default slot's tones.
palette="$work/skin.tfp"
write_default_palette "$palette"
printf '%s\r\n' "$(sed -n 2p "$palette" | tr -d '\r' | sed 's/,[^,]*$/,skin/')" >>"$palette"
# Three opaque grey bands, dark, middle and light, from the top.
picture="$work/bands.png"
convert -size 160x54 xc:'rgb(30,30,30)' xc:'rgb(128,128,128)' xc:'rgb(230,230,230)' -append \
  -crop 160x160+0+0 +repage "$picture"

start_x_desktop 1280x1024

stop_editor() {
  xdotool key --clearmodifiers alt+F4
  wait_for_end "closing the window did not end the editor"
}

# How many pixels of the window show the colour "R,G,B".
pixels_of() {
  import -window "$window" -depth 8 txt:- | grep -c "^[0-9]*,[0-9]*: ($1[,)]" || true
}

# Saves the palette sheet through the View menu to the path given.
save_sheet() {
  xdotool key --clearmodifiers alt+v
  sleep 0.3
  xdotool key h
  sleep 1
  # The dialog proposes a name beside the palette's; the typed path replaces it.
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key --clearmodifiers Return
  sleep 1.5
  [[ -f $1 ]] || fail "no sheet was saved to $1"
}

# The command line's sheet shows the colour set's shade in the middle of the dark band, its
# cells 8 pixels in from the edges.
margin=8
"$cli" sheet --picture "$picture" "$palette" "$work/cli.png"
shade=$(convert "$work/cli.png" -crop "1x1+$((margin + 80))+$((margin + 27))" -depth 8 txt:- | tail -n 1 | grep -o '([0-9]*,[0-9]*,[0-9]*' | tr -d '(')

start_editor "$palette"
before=$(pixels_of "$shade")
xdotool key --clearmodifiers ctrl+shift+p
sleep 1
xdotool type --delay 20 "$picture"
xdotool key --clearmodifiers Return
sleep 1
after=$(pixels_of "$shade")
((after >= before + 160 * 40)) || fail "the dark band is not in the shade's colour $shade ($before, then $after pixels)"

save_sheet "$work/editor.png"
cmp -s "$work/editor.png" "$work/cli.png" || fail "the sheet saved from the editor differs from the command line's"

stop_editor
start_editor "$palette"
restarted=$(pixels_of "$shade")
# The window comes back at the size it was closed at, which the status line may have made taller:
# the preview then has another size, so the band is checked as above rather than pixel for pixel.
((restarted >= before + 160 * 40)) || fail "after a restart the dark band is not in the shade's colour ($restarted pixels)"
save_sheet "$work/restarted.png"
cmp -s "$work/restarted.png" "$work/cli.png" || fail "after a restart the sheet differs from the command line's"
echo "preview picture on the X server: chosen with Ctrl+Shift+P, sheet as the command line's, kept across a restart"
