#!/usr/bin/env bash
# Sends a palette to Krita in a private home, then starts Debian's Krita there through its
# script runner and checks that Krita's resources hold the palette with the colours and names
# that `show` gives.
set -euo pipefail
cli=$1 kritarunner=$2 source_palette=$3
here=$(dirname "$0")
. "$here/expected_swatches.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$work/scripts"
chmod 700 "$XDG_RUNTIME_DIR"
# The runner keeps resources under its own name unless told to use Krita's folder.
echo "ResourceDirectory=$XDG_DATA_HOME/krita" >"$XDG_CONFIG_HOME/kritarunnerrc"
cat >"$work/scripts/list_sent_palette.py" <<'PY'
from krita import Krita, Palette

def main(args):
    resource = Krita.instance().resources("palette").get("sent")
    if resource is None:
        return
    palette = Palette(resource)
    for i in range(palette.colorsCountTotal()):
        entry = palette.colorSetEntryByIndex(i)
        color = entry.color().colorForCanvas(None)
        print("ENTRY", entry.name(), color.red(), color.green(), color.blue(), flush=True)
PY

# Krita sets up its folder at its first start; Tintfolio sends only into a Krita that has.
mkdir -p "$XDG_DATA_HOME/krita"
"$cli" import "$source_palette" "$work/sent.tfp" >/dev/null
"$cli" send --to krita "$work/sent.tfp"

expected=$(expected_swatches "$cli" "$work/sent.tfp")
listed=$(PYTHONPATH="$work/scripts" "$kritarunner" -s list_sent_palette -f main 2>&1 |
  sed -n 's/^ENTRY //p')
if [[ "$listed" != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$listed") >&2 || true
  echo "FAIL: Krita does not list the sent palette as show gives it" >&2
  exit 1
fi
echo "Krita lists $(echo "$listed" | wc -l) swatches of the sent palette"
