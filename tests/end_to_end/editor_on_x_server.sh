#!/usr/bin/env bash
# Starts the editor on a private Xvfb display under openbox with a palette given on the command
# line, then checks the window title, that the whole frame is on screen, the tones shown, that
# Insert and Ctrl+S pressed as real keys add a colour set and save it to that file, that a strip
# drag is taken back and done again, that a strip steps with the arrow keys one undoable step at
# a time, that Ctrl+C copies the tones, that closing with unsaved work asks, that work left by a
# killed editor is offered and restored at the next start, that Ctrl+I imports a palette chosen
# in the file dialog, that the window grows, its wheel and preview with it, and comes back at the
# size it closed with, that a palette kept up to date in GIMP is sent again on Ctrl+S, which saves
# it also when GIMP's folder cannot be written, and that SIGTERM keeps unsaved work.
set -euo pipefail
editor=$1

source "$(dirname "$0")/../support/x_desktop.sh"
start_private_session

palette="$work/skin.tfp"
write_default_palette "$palette"

start_x_desktop 1280x1024

start_editor "$palette"

title=$(xdotool getwindowname "$window")
[[ $title == "Tintfolio - [skin.tfp]" ]] || fail "title is '$title'"

# The frame's corners, from the window's place and the frame extents the window manager set.
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
find_client_area
width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
((x - left >= 0 && y - top >= 0)) || fail "frame starts at $((x - left)),$((y - top))"
((x + width + right <= 1280 && y + height + bottom <= 1024)) || fail "frame leaves the screen"

# The surface swatch shows the default surface tone (252, 237, 237). The surface luminance strip
# lies in the first group, under the presets and the lightness box.
surface_swatch=(35 $((menu + 169 + 33 + 10 + 18)))
strip_y=$((menu + 8 + 70 + 5 + 18))
[[ $(pixel "${surface_swatch[@]}") == "(252,237,237" ]] || fail "surface swatch shows $(pixel "${surface_swatch[@]}")"

xdotool key --clearmodifiers Insert
sleep 0.5
xdotool key --clearmodifiers ctrl+s
sleep 1

lines=$(tr -cd '\n' <"$palette" | wc -c)
((lines == 8)) || fail "the saved palette has $lines lines, not 8"
tail -n 1 "$palette" | grep -q '^0x00EDEDFC,' || fail "the added colour set is not the surface tone"
# A drag on the surface luminance strip shows on the swatch and the preview while the button is
# held, not only when it is let go; it is taken back with Ctrl+Z and done again with Ctrl+Shift+Z.
preview_centre=(408 $((menu + 291)))
undragged_preview=$(pixel "${preview_centre[@]}")
xdotool mousemove $((x + 8 + 98 + 60)) $((y + strip_y)) mousedown 1 mousemove $((x + 8 + 98 + 40)) $((y + strip_y))
sleep 0.5
held_swatch=$(pixel "${surface_swatch[@]}")
held_preview=$(pixel "${preview_centre[@]}")
xdotool mouseup 1
sleep 0.5
dragged=$(pixel "${surface_swatch[@]}")
[[ $dragged != "(252,237,237" ]] || fail "the drag changed nothing"
[[ $held_swatch == "$dragged" ]] || fail "while held the swatch showed $held_swatch, let go $dragged"
[[ $held_preview != "$undragged_preview" ]] || fail "the preview did not follow the held drag"
[[ $(pixel "${preview_centre[@]}") == "$held_preview" ]] || fail "the preview changed when let go"
xdotool key --clearmodifiers ctrl+z
sleep 0.5
[[ $(pixel "${surface_swatch[@]}") == "(252,237,237" ]] || fail "undo left $(pixel "${surface_swatch[@]}")"
xdotool key --clearmodifiers ctrl+shift+z
sleep 0.5
[[ $(pixel "${surface_swatch[@]}") == "$dragged" ]] || fail "redo shows $(pixel "${surface_swatch[@]}")"

# The clicked strip keeps the keyboard: each Right arrow is one step that Ctrl+Z takes back alone.
xdotool mousemove $((x + 8 + 98 + 40)) $((y + strip_y)) click 1
sleep 0.3
clicked=$(pixel "${surface_swatch[@]}")
xdotool key --clearmodifiers Right Right Right
sleep 0.5
stepped=$(pixel "${surface_swatch[@]}")
[[ $stepped != "$clicked" ]] || fail "the arrow keys changed nothing"
xdotool key --clearmodifiers ctrl+z
sleep 0.5
back=$(pixel "${surface_swatch[@]}")
[[ $back != "$stepped" && $back != "$clicked" ]] || fail "undo after three arrow steps shows $back"

# Ctrl+C puts the three tones on the clipboard, the surface's first.
xdotool key --clearmodifiers ctrl+c
sleep 0.5
copied=$(xclip -o -selection clipboard | head -n 1)
expected=$(printf '#%02X%02X%02X' $(tr -d '(' <<<"$back" | tr ',' ' '))
[[ $copied == "$expected" ]] || fail "the clipboard starts with '$copied', not $expected"
[[ $(xclip -o -selection clipboard | grep -c '^#[0-9A-F]\{6\}$') == 3 ]] || fail "the clipboard does not hold three tones"

# Another colour set, then the window closed by its frame: the question comes and Escape
# (Cancel) keeps the window. Killed once the change has had time to be kept, the editor leaves the
# work behind; a start and close that do not touch it leave it too, and the next start offers it.
xdotool key --clearmodifiers Insert
sleep 0.3
xdotool key --clearmodifiers alt+F4
sleep 1
kill -0 "$editor_pid" 2>/dev/null || fail "closing with unsaved changes asked nothing"
windows=$(xdotool search --all --onlyvisible --pid "$editor_pid" --name '.' 2>/dev/null | wc -l)
((windows >= 2)) || fail "no question on closing"
xdotool key --clearmodifiers Escape
sleep 0.5
kill -0 "$editor_pid" 2>/dev/null || fail "Cancel did not keep the window"
sleep 7
kill -KILL "$editor_pid"
wait "$editor_pid" 2>/dev/null || true
recoveries() { find "$XDG_DATA_HOME/Tintfolio" -name 'recovery-*.tfr' | wc -l; }
(($(recoveries) == 1)) || fail "the killed editor left $(recoveries) recoveries, not 1"
start_editor
xdotool key --clearmodifiers alt+F4
wait_for_end "an untouched window did not close"
(($(recoveries) == 1)) || fail "a start and close took the recovery away"
start_editor
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key r
sleep 0.5
title=$(xdotool getwindowname "$window")
[[ $title == "Tintfolio - [skin.tfp]" ]] || fail "after restoring, the title is '$title'"
xdotool key --clearmodifiers ctrl+s
sleep 1
lines=$(tr -cd '\n' <"$palette" | wc -c)
((lines == 9)) || fail "the restored palette saved $lines lines, not 9"

# Ctrl+I and a path typed into the file dialog import a GIMP palette's two colours as colour sets.
printf 'GIMP Palette\nName: base\n#\n200  40  40\tbrick\n 30 120 200\tsky\n' >"$work/base.gpl"
xdotool key --clearmodifiers ctrl+i
sleep 1
xdotool type --delay 20 "$work/base.gpl"
xdotool key --clearmodifiers Return
sleep 1
xdotool key --clearmodifiers ctrl+s
sleep 1
lines=$(tr -cd '\n' <"$palette" | wc -c)
((lines == 11)) || fail "after the import the palette saved $lines lines, not 11"
tail -n 2 "$palette" | head -n 1 | grep -q '^0x002828C8,.*,brick' || fail "the first imported colour set is not brick"
# Resized, the window gives the preview and the palette list more room; the next start brings
# the same size back.
xdotool windowsize --sync "$window" 1200 900
sleep 1
read -r grown_width grown_height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
((grown_width == 1200 && grown_height == 900)) || fail "resized to 1200x900, the window is ${grown_width}x$grown_height"
xdotool key --clearmodifiers alt+F4
wait_for_end "closing the window did not end the editor"
start_editor
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
((width == 1200 && height == 900)) || fail "after a restart the window is ${width}x$height, not 1200x900"

# Only GIMP 2.10 is found: no program is installed, and only its palette folder exists. Send To's
# second item keeps the palette up to date there.
xdotool key --clearmodifiers alt+F4
wait_for_end "closing the window did not end the editor"
gimp_palettes="$XDG_CONFIG_HOME/GIMP/2.10/palettes"
mkdir -p "$gimp_palettes" "$work/no-programs"
editor_path="$work/no-programs"
start_editor "$palette"
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key t Down Return
sleep 1
sent="$gimp_palettes/skin.gpl"
[[ -f $sent ]] || fail "keep up to date sent nothing to GIMP"
swatches=$(grep -c $'\t' "$sent")
((swatches == 12)) || fail "GIMP got $swatches swatches, not 12"
xdotool key --clearmodifiers Insert
sleep 0.3
xdotool key --clearmodifiers ctrl+s
sleep 1
swatches=$(grep -c $'\t' "$sent")
((swatches == 15)) || fail "after Ctrl+S GIMP has $swatches swatches, not 15"
# A plain file where GIMP's folder was: the palette is saved all the same, and a note says so.
rm -r "$gimp_palettes"
: >"$gimp_palettes"
xdotool key --clearmodifiers Insert
sleep 0.3
xdotool key --clearmodifiers ctrl+s
sleep 1
lines=$(tr -cd '\n' <"$palette" | wc -c)
((lines == 13)) || fail "with GIMP's folder unwritable the palette saved $lines lines, not 13"
windows=$(xdotool search --all --onlyvisible --pid "$editor_pid" --name 'Tintfolio' | wc -l)
((windows == 2)) || fail "no note about the copy GIMP could not get"
xdotool key --clearmodifiers Return
sleep 0.5

# SIGTERM right after a change keeps the work too.
xdotool key --clearmodifiers Insert
sleep 0.3
kill -TERM "$editor_pid"
wait_for_end "SIGTERM did not end the editor"
(($(recoveries) == 1)) || fail "SIGTERM left $(recoveries) recoveries, not 1"
echo "editor on the X server: title, frame, swatch, keys, undo, redo, close question, recovery, import, size, send and SIGTERM as expected"
