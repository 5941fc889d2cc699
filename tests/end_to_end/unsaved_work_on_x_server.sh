#!/usr/bin/env bash
# Starts the editor on a private Xvfb display under openbox and checks what the editor does with
# work not yet saved: two windows killed with unsaved changes are both offered at the next start;
# Discard in the question on closing closes the window; after Save As to a GIMP palette, closing
# asks to keep the colour sets' numbers in a palette file and writes one that holds them.
set -euo pipefail
editor=$1

source "$(dirname "$0")/../support/x_desktop.sh"
start_private_session
start_x_desktop 1280x1024

# The windows the editor shows: its main window and any question over it.
windows() { xdotool search --all --onlyvisible --pid "$editor_pid" --name '.' 2>/dev/null | wc -l; }

recoveries() { find "$XDG_DATA_HOME/Tintfolio" -name 'recovery-*.tfr' 2>/dev/null | wc -l; }

# The rows of the window that hold the colour of the bar offering unsaved work, as "first count"
# (nothing when the bar is hidden), in a column left of its text.
bar_rows() {
  import -window "$window" -crop 1x300+14+0 -depth 8 txt:- | awk -F'[:,]' '/\(255,255,220/ {if (!n++) first = $2} END {if (n) print first, n}'
}

# Two windows change their palettes and are killed once their work was kept.
write_default_palette "$work/skin.tfp"
start_editor "$work/skin.tfp"
first=$editor_pid
xdotool key --clearmodifiers Insert
start_editor
xdotool key --clearmodifiers Insert Insert
sleep 7
kill -KILL "$first" "$editor_pid"
wait "$first" "$editor_pid" 2>/dev/null || true
(($(recoveries) == 2)) || fail "two killed windows left $(recoveries) recoveries, not 2"

# The next start offers both, a line each; Discard takes each away with its recovery.
start_editor
read -r bar_top two_lines < <(bar_rows) || fail "the bar offers nothing"
width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
line=$((two_lines / 2))
xdotool mousemove --window "$window" $((width - 56)) $((bar_top + line / 2)) click 1
sleep 0.5
(($(recoveries) == 1)) || fail "Discard left $(recoveries) recoveries, not 1"
read -r _ one_line < <(bar_rows) || fail "Discard took both lines away"
((one_line * 4 < two_lines * 3 && one_line * 3 > two_lines)) || fail "the bar has $two_lines rows with two lines and $one_line with one"
xdotool mousemove --window "$window" $((width - 56)) $((bar_top + line / 2)) click 1
sleep 0.5
(($(recoveries) == 0)) || fail "the second Discard left $(recoveries) recoveries"
[[ -z $(bar_rows) ]] || fail "the bar shows with nothing to offer"

# Closing with a change asks; Discard closes the window and keeps nothing.
xdotool key --clearmodifiers Insert
sleep 0.3
xdotool key --clearmodifiers alt+F4
sleep 1
(($(windows) == 2)) || fail "closing with unsaved changes asked nothing"
xdotool key --clearmodifiers alt+n
wait_for_end "Discard did not close the window"
(($(recoveries) == 0)) || fail "discarded work left $(recoveries) recoveries"

# Saved as a GIMP palette, the sets' numbers are in no file: closing offers to save a palette file,
# which then holds the set's numbers.
start_editor "$work/skin.tfp"
xdotool key --clearmodifiers Insert ctrl+shift+s
sleep 1
xdotool type --delay 20 "$work/cloth.gpl"
xdotool key --clearmodifiers Return
sleep 1
title=$(xdotool getwindowname "$window")
[[ $title == "Tintfolio - [cloth.gpl]" ]] || fail "after Save As the title is '$title'"
[[ -f $work/cloth.gpl ]] || fail "Save As wrote no GIMP palette"
xdotool key --clearmodifiers alt+F4
sleep 1
(($(windows) == 2)) || fail "closing after Save As to a GIMP palette asked nothing"
xdotool key --clearmodifiers Return
sleep 1
xdotool key --clearmodifiers Return
wait_for_end "saving the palette file did not close the window"
[[ -f $work/cloth.tfp ]] || fail "no palette file was written"
lines=$(tr -cd '\n' <"$work/cloth.tfp" | wc -c)
((lines == 8)) || fail "the palette file has $lines lines, not 8"
tail -n 1 "$work/cloth.tfp" | grep -q '^0x00EDEDFC,\(0x[0-9A-F]\{8\},\)\{11\}' ||
  fail "the colour set's line holds no numbers: $(tail -n 1 "$work/cloth.tfp")"
echo "unsaved work on the X server: two windows offered, Discard, the question on closing and the palette file after Save As as expected"
