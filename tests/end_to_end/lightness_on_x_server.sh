#!/usr/bin/env bash
# Starts the editor on a private Xvfb display under openbox with a palette whose first slot is a
# saturated blue, and checks that choosing OKLab in the lightness box gives the surface the colour
# `derive --lightness oklab` finds, that Ctrl+Z brings back the luma's colour and Ctrl+Y OKLab's,
# and that the choice is saved with the slot and comes back when the palette is opened again.
set -euo pipefail
editor=$1
cli=$2

source "$(dirname "$0")/../support/x_desktop.sh"
start_private_session
palette="$work/blue.tfp"
# Slot 0: surface luminance 0.3, both ratios 0.75, hue 240, full saturation.
slot='0x00808080,0x00A0A0A0,0x00C0C0C0,0x3E99999A,0x43700000,0x3F800000,0x3F400000,0x00000000,0x00000000,0x3F400000,0x00000000,0x00000000,'
slot+=$(printf 'パレットカラーセット' | iconv -f UTF-8 -t CP932)
write_default_palette "$work/default.tfp"
{
  head -n 1 "$work/default.tfp"
  printf '%s\r\n' "$slot"
  tail -n +3 "$work/default.tfp"
} >"$palette"
start_x_desktop 1280x1024

# The surface tone `derive` finds for slot 0's numbers, as "R,G,B".
derived_surface() {
  "$cli" derive "$@" 0.3 0.75 0.75 240 0 0 1 0 0 | awk '/^surface / {print $2 "," $3 "," $4}'
}

# The surface swatch's colour as "R,G,B".
surface() {
  pixel 35 $((menu + 230)) | tr -d '('
}

expect_surface() {
  sleep 0.5
  [[ $(surface) == "$1" ]] || fail "$2: the surface shows $(surface), not $1"
}

luma=$(derived_surface)
oklab=$(derived_surface --lightness oklab)
[[ $luma != "$oklab" ]] || fail "luma and OKLab give the same surface $luma"

start_editor "$palette"
find_client_area
expect_surface "$luma" "the opened palette"

# The lightness box lies under the weight presets; its list opens on a click.
xdotool mousemove $((x + 200)) $((y + menu + 65)) click 1
sleep 0.5
xdotool key --clearmodifiers Down Return
expect_surface "$oklab" "OKLab chosen"
xdotool key --clearmodifiers ctrl+z
expect_surface "$luma" "Ctrl+Z after choosing OKLab"
xdotool key --clearmodifiers ctrl+y
expect_surface "$oklab" "Ctrl+Y"

xdotool key --clearmodifiers ctrl+s
sleep 1
grep -q ',lightness=oklab' "$palette" || fail "the saved palette does not keep OKLab: $(head -3 "$palette")"
xdotool key --clearmodifiers alt+F4
wait_for_end "the editor did not close after saving"

start_editor "$palette"
find_client_area
expect_surface "$oklab" "the palette opened again"
xdotool key --clearmodifiers alt+F4
wait_for_end "the editor did not close"
