#!/usr/bin/env bash
# Debian's Krita on a private X display, with Tintfolio's plug-in and a palette kept up to date in
# it: each save of the palette shows in what Krita holds (`tintfolio-cli krita palette`) and in
# the pixels of its Palette docker; a save in the docker, a restart and a damaged file do not
# stop the following; the foreground colour goes both ways. Prints how long each save took to
# reach Krita.
set -euo pipefail
cli=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/x_desktop.sh"
. "$here/../send/expected_swatches.sh"

start_private_session
export XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 TINTFOLIO_TEST_BUTTONS="$work/buttons"
unset QT_QPA_PLATFORM
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/krita" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
palettes="$XDG_DATA_HOME/krita/palettes"
start_x_desktop 1280x1000

# The docker shows the palette "live"; the test's own plug-in opens the docker and notes where its
# buttons are.
printf 'defaultPalette=live\n' >"$XDG_CONFIG_HOME/kritarc"
"$cli" send --install-plugin krita >/dev/null
cp -r "$here/krita_test_helper" "$here/krita_test_helper.desktop" "$XDG_DATA_HOME/krita/pykrita/"
printf 'enable_krita_test_helper=true\n' >>"$XDG_CONFIG_HOME/kritarc"
convert -size 64x64 xc:white "$work/canvas.png"

# Saves the palette with two colour sets whose surfaces are the given colours, as the editor's
# Save does with Keep Up to Date: the native file, then Krita's copy.
save() {
  printf 'GIMP Palette\nName: live\n%d %d %d\tfirst\n%d %d %d\tsecond\n' \
    $((16#${1:0:2})) $((16#${1:2:2})) $((16#${1:4:2})) \
    $((16#${2:0:2})) $((16#${2:2:2})) $((16#${2:4:2})) >"$work/colors.gpl"
  "$cli" import "$work/colors.gpl" "$work/live.tfp" >/dev/null
}

# What Krita must hold for the palette saved last, as `krita palette` prints it.
expected() {
  expected_swatches "$cli" "$work/live.tfp" |
    awk '{ n = NF; printf "#%02X%02X%02X", $(n-2), $(n-1), $n; $(n-2) = $(n-1) = $n = ""; sub(/ +$/, ""); print " " $0 }'
}

# Waits up to $1 seconds for Krita to hold the palette saved last, as `krita palette` prints it.
await_palette() {
  for _ in $(seq 1 $(($1 * 20))); do
    [[ "$("$cli" krita palette live 2>/dev/null)" == "$(expected)" ]] && return 0
    sleep 0.05
  done
  return 1
}

# Saves with the given surfaces while watching what Krita holds; checks that Krita then holds
# the new palette and prints the milliseconds from the file's write to Krita holding it.
save_and_time() {
  local watched="$work/watched"
  rm -f "$watched" "$watched.ready"
  python3 "$here/await_palette_change.py" "$XDG_RUNTIME_DIR/tintfolio/krita.socket" live \
    "$palettes/live.kpl" 5 "$watched" >"$work/taken" &
  local watcher=$!
  while [[ ! -e "$watched.ready" ]]; do sleep 0.01; done
  save "$@"
  wait "$watcher" || return 1
  [[ "$(cat "$watched")" == "$(printf 'ok\n%s' "$(expected)")" ]] || return 1
  cat "$work/taken"
}

start_krita() {
  rm -f "$TINTFOLIO_TEST_BUTTONS"
  krita --nosplash "$work/canvas.png" >>"$work/krita.log" 2>&1 &
  krita_pid=$!
  pids+=("$krita_pid")
  for _ in $(seq 1 240); do
    [[ -f "$TINTFOLIO_TEST_BUTTONS" ]] && "$cli" krita get-color >/dev/null 2>&1 && return 0
    kill -0 "$krita_pid" 2>/dev/null || fail "Krita ended at start: $(tail -n 5 "$work/krita.log")"
    sleep 0.5
  done
  fail "Krita did not come up with the plug-in"
}

stop_krita() {
  kill "$krita_pid"
  wait "$krita_pid" 2>/dev/null || true
}

click_button() {
  local x y
  read -r _ x y < <(grep "^$1 " "$TINTFOLIO_TEST_BUTTONS")
  xdotool mousemove "$x" "$y" click 1
}

# How many pixels of the screen have exactly colour $1 (#RRGGBB).
pixels_of() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" -fill black +opaque "$1" -fill white -opaque "$1" \
    -format '%[fx:round(mean*w*h)]' info:
}

require_docker_shows_surfaces() {
  local color count
  for color in $(expected | awk 'NR % 3 == 1 { print $1 }'); do
    count=$(pixels_of "$color")
    ((count >= 400)) || fail "the Palette docker shows $count pixels of $color"
  done
}

# Without Krita, each request fails at once.
for request in "get-color" "set-color #FF8800" "palette live"; do
  # shellcheck disable=SC2086
  if "$cli" krita $request 2>/dev/null; then fail "krita $request answered without Krita"; fi
done

save E0307A 30A0E0
"$cli" send --to krita "$work/live.tfp" >/dev/null
printf 'link\tkrita\t%s\n' "$work/live.tfp" >>"$XDG_CONFIG_HOME/Tintfolio/sent-palettes"
start_krita
await_palette 5 || fail "Krita does not hold the palette sent before it started"

# Twenty saves, each seen before the next.
times=()
for i in $(seq 1 20); do
  times+=("$(save_and_time "$(printf 'E0%02X7A' $((i * 8)))" "$(printf '30%02XE0' $((255 - i * 8)))")") ||
    fail "save $i did not reach Krita"
done
require_docker_shows_surfaces
echo "20 saves reached Krita after (ms): ${times[*]}"

# Twenty saves in a row without waiting: the last one shows.
for i in $(seq 1 20); do save "$(printf '%02X40C0' $((i * 8)))" "$(printf 'C0C0%02X' $((i * 8)))"; done
await_palette 5 || fail "the last of 20 saves in a row did not reach Krita"
require_docker_shows_surfaces

# A damaged file leaves Krita running; following resumes with the next save.
printf 'PK damaged' >"$palettes/live.kpl"
sleep 0.5
"$cli" krita get-color >/dev/null || fail "Krita stopped answering after a damaged palette file"
# Tintfolio leaves alone a file it did not write: this one takes --force.
save 20E080 E08020 2>/dev/null
"$cli" send --force --to krita "$work/live.tfp" >/dev/null
await_palette 5 || fail "following did not resume after a damaged file"

# A save in the docker makes Krita write its own version, which it loads from then on; after a
# restart, a save in Tintfolio still shows.
click_button bnAdd
sleep 1
xdotool key Return
sleep 0.5
click_button bnSavePalette
for _ in $(seq 1 20); do compgen -G "$palettes/live.0*.kpl" >/dev/null && break; sleep 0.25; done
compgen -G "$palettes/live.0*.kpl" >/dev/null || fail "the docker's save wrote no version of its own"
stop_krita
start_krita
save A0E040 4040A0
await_palette 5 || fail "a save after the docker's own save and a restart did not show"
require_docker_shows_surfaces
# Saved while Krita is not running: Krita shows it when it starts.
stop_krita
save 60C0C0 C06060
start_krita
await_palette 5 || fail "a palette saved while Krita was closed did not show at its start"

# The foreground colour, both ways.
"$cli" krita set-color '#FF8800'
[[ "$("$cli" krita get-color)" == "#FF8800" ]] || fail "get-color does not read what set-color set"
stop_krita
echo "Krita followed every save and exchanged the foreground colour"
