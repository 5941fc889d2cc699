# Sourced by the scripts that drive the editor in a real window: starts a private Xvfb display
# of the given size with openbox on it, exports DISPLAY and adds both processes to the caller's
# `pids` for its cleanup. Fails through the caller's `fail`.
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
