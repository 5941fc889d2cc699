# Sourced by the scripts that drive the editor in a real window.

# A throw-away folder `work` for the run, holding the editor's settings and unsaved work, so that
# nothing of the user's applies; it goes, with every process in `pids`, when the script ends
# (unless KEEP_WORK is set, to look at what a failing run left).
start_private_session() {
  work=$(mktemp -d)
  export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
  pids=()
  trap end_private_session EXIT
}

end_private_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [[ -n ${KEEP_WORK:-} ]] || rm -rf "$work"
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# Writes a palette of the default slots and no colour sets to $1: the background, then six slot
# lines.
write_default_palette() {
  local slot='0x00808080,0x00A0A0A0,0x00C0C0C0,0x3F733333,0x3F400000,0x3F400000,0x00000000,0x00000000,0x00000000,0x3F800000,0x00000000,0x00000000,'
  slot+=$(printf 'パレットカラーセット' | iconv -f UTF-8 -t CP932)
  {
    printf '12632256\r\n'
    for _ in 1 2 3 4 5 6; do printf '%s\r\n' "$slot"; done
  } >"$1"
}

# Starts a private Xvfb display of the given size with openbox on it, exports DISPLAY and adds
# both processes to `pids`.
start_x_desktop() {
  local screen=$1 display="" n
  for n in $(seq 70 99); do
    [[ -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    display=":$n"
    break
  done
  [[ -n $display ]] || fail "no free display"
  export DISPLAY=$display
  for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
}

# Starts `$editor` with the given arguments (with the PATH `editor_path`, when set, to say which
# painting programs it finds), waits for its window and activates it; sets `window` and
# `editor_pid`.
start_editor() {
  PATH=${editor_path:-$PATH} "$editor" "$@" >>"$work/editor.log" 2>&1 &
  editor_pid=$!
  pids+=("$editor_pid")
  window=""
  for _ in $(seq 1 100); do
    window=$(xdotool search --all --onlyvisible --pid "$editor_pid" --name 'Tintfolio' 2>/dev/null | head -n 1 || true)
    [[ -n $window ]] && break
    sleep 0.1
  done
  [[ -n $window ]] || fail "no editor window appeared"
  sleep 1
  xdotool windowactivate --sync "$window"
}

# Waits up to five seconds for the editor to end; fails with the given message if it does not.
wait_for_end() {
  for _ in $(seq 1 50); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$editor_pid" 2>/dev/null && fail "$1"
  return 0
}

# Where the editor's window lies on the screen (`x`, `y`) and how far below its top the client
# area starts (`menu`): at the first row of window grey below the menu bar.
find_client_area() {
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
  menu=$(import -window root -crop "1x80+$((x + 2))+$y" -depth 8 txt:- | awk -F'[:,]' '/\(214,214,214/ {print $2; exit}')
  [[ -n $menu ]] || fail "no window grey below the menu bar"
}

# The colour of the window's pixel at the given offset from its top-left corner, as "(R,G,B".
pixel() {
  import -window root -crop "1x1+$((x + $1))+$((y + $2))" -depth 8 txt:- | tail -n 1 | grep -o '([0-9]*,[0-9]*,[0-9]*' | head -n 1
}
