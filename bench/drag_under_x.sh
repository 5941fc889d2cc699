#!/usr/bin/env bash
# The editor's CPU time to its first visible window, and per pointer move of a drag on the surface luminance strip, in the real
# window on a private Xvfb display under openbox, as a user's desktop runs it.
#
#   bench/drag_under_x.sh EDITOR [--moves N] [--size WIDTHxHEIGHT] [--runs N] [--pause SECONDS]
#                                [--perf FILE | --callgrind FILE]
#
# The strip is found on screen by its grey ramp (the only one in the window), so the script holds
# no coordinates of the layout. Each move goes one column further, back and forth over the strip,
# so that every move changes the value; a short pause after each (4 ms: a pointer reporting 250
# times a second) lets the editor take every move rather than the last of several. The editor
# repaints once a screen frame during a drag, so at that pace several moves share a repaint;
# a pause of a frame or more (--pause 0.017) gives every move a repaint of its own. CPU is the editor's utime + stime from /proc before the press
# and after the release, once the editor has settled, divided by the moves; each run also prints
# the same from the threads' schedstat, which counts nanoseconds rather than clock ticks. With
# --perf, perf records the editor's call graphs over the runs into FILE (perf report -i FILE).
# With --callgrind, the editor runs under valgrind's callgrind, which counts the instructions of
# the runs alone into FILE (callgrind_annotate FILE) whatever else the machine is doing, and the
# script prints them per move; the times it prints then mean nothing.
set -euo pipefail

editor=$1
shift
moves=200
size=""
runs=3
pause=0.004
perf_file=""
callgrind_file=""
while (($# > 0)); do
  case $1 in
    --moves) moves=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --pause) pause=$2; shift 2 ;;
    --perf) perf_file=$2; shift 2 ;;
    --callgrind) callgrind_file=$2; pause=0.1; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

source "$(dirname "$0")/../tests/support/x_desktop.sh"
start_private_session

start_x_desktop 1600x1200

if [[ -n $callgrind_file ]]; then
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$callgrind_file" \
    "$editor" >"$work/editor.log" 2>&1 &
else
  "$editor" >"$work/editor.log" 2>&1 &
fi
editor_pid=$!
pids+=("$editor_pid")
window=""
for _ in $(seq 1 600); do
  window=$(xdotool search --all --onlyvisible --pid "$editor_pid" --name 'Tintfolio' 2>/dev/null | head -n 1 || true)
  [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || fail "no editor window appeared"
# What starting took: the editor's processor time up to its first visible window.
start_ns=$(cat /proc/"$editor_pid"/task/*/schedstat | awk '{sum += $1} END {printf "%.0f\n", sum}')
echo "start-up: $((start_ns / 1000000)) ms of CPU to the first visible window"
xdotool windowactivate --sync "$window"
if [[ -n $size ]]; then
  xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}"
fi
sleep 1

geometry() { xwininfo -id "$window" | awk -v key="$1" '$0 ~ key {print $NF}'; }
x=$(geometry 'Absolute upper-left X')
y=$(geometry 'Absolute upper-left Y')
width=$(geometry 'Width:')
height=$(geometry 'Height:')
echo "window ${width}x${height}"

# The top-left pixel of the grey ramp: the first row, from the top, with a run of grey pixels
# that rises from near black to near white through a hundred levels or more and never falls (a
# wide strip takes several columns a level).
read -r ramp_x ramp_y < <(
  import -window root -crop "${width}x${height}+${x}+${y}" -depth 8 rgb:- | python3 -c '
import sys
width, height = int(sys.argv[1]), int(sys.argv[2])
data = sys.stdin.buffer.read()
for row in range(height):
    line = data[row * width * 3:(row + 1) * width * 3]
    start = None
    rises = 0
    for column in range(width):
        r, g, b = line[column * 3:column * 3 + 3]
        grey = r == g == b
        rising = start is not None and grey and r >= line[(column - 1) * 3]
        if rising:
            rises += r > line[(column - 1) * 3]
            if rises >= 100 and line[start * 3] < 16 and r > 240:
                print(start, row)
                sys.exit(0)
        else:
            start = column if grey else None
            rises = 0
sys.exit(1)
' "$width" "$height"
) || fail "no grey ramp on screen"

# Bar column 0 is strip column 4; the strip's 128 value columns lie over the bar.
press_x=$((x + ramp_x + 10))
press_y=$((y + ramp_y + 2))
echo "grey ramp at ${ramp_x},${ramp_y} of the window"
span=100

cpu_ticks() { awk '{print $14 + $15}' "/proc/$editor_pid/stat"; }
cpu_ns() { cat /proc/"$editor_pid"/task/*/schedstat | awk '{sum += $1} END {printf "%.0f\n", sum}'; }

# The drag as one xdotool chain: press, the moves each one column on, release.
chain=(mousemove "$press_x" "$press_y" mousedown 1)
for ((i = 1; i <= moves; i++)); do
  step=$(((i / span) % 2 == 0 ? i % span : span - i % span))
  chain+=(mousemove $((press_x + step)) "$press_y" sleep "$pause")
done
chain+=(mouseup 1)

ticks_per_second=$(getconf CLK_TCK)
if [[ -n $perf_file ]]; then
  perf record --call-graph dwarf -F 2000 -p "$editor_pid" -o "$perf_file" >/dev/null 2>&1 &
  perf_pid=$!
  sleep 1
fi
[[ -z $callgrind_file ]] || callgrind_control --instr=on "$editor_pid" >/dev/null 2>&1
for ((run = 1; run <= runs; run++)); do
  sleep 0.5
  ticks_before=$(cpu_ticks)
  ns_before=$(cpu_ns)
  xdotool "${chain[@]}"
  sleep 1
  ticks_after=$(cpu_ticks)
  ns_after=$(cpu_ns)
  awk -v t=$((ticks_after - ticks_before)) -v hz="$ticks_per_second" -v n=$((ns_after - ns_before)) \
    -v moves="$moves" -v run="$run" \
    'BEGIN {printf "run %d: %.3f ms per move (utime+stime), %.3f ms per move (schedstat)\n", run, t * 1000 / hz / moves, n / 1e6 / moves}'
done
kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended during the drag"
if [[ -n $perf_file ]]; then
  kill -INT "$perf_pid"
  wait "$perf_pid" || true
fi
if [[ -n $callgrind_file ]]; then
  callgrind_control --instr=off "$editor_pid" >/dev/null 2>&1
  kill "$editor_pid"
  wait "$editor_pid" 2>/dev/null || true
  instructions=$(callgrind_annotate "$callgrind_file" | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
  awk -v i="$instructions" -v moves=$((moves * runs)) \
    'BEGIN {printf "%.0f instructions per move\n", i / moves}'
fi
[[ -n ${DRAG_SHOT:-} ]] && import -window root "$DRAG_SHOT"
true
