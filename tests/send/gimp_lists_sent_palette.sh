#!/usr/bin/env bash
# Sends a palette to GIMP 2.10 in a private home, then starts Debian's gimp-console there and
# checks that GIMP lists the palette with the colours and names that `show` gives.
set -euo pipefail
cli=$1 gimp_console=$2 source_palette=$3
here=$(dirname "$0")
. "$here/expected_swatches.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export LANG=C.UTF-8
mkdir -p "$HOME"

gimp() { "$gimp_console" -i -f --no-interface "$@" -b '(gimp-quit 0)' 2>&1; }
list='(let ((palettes (gimp-palettes-get-list "^sent$")))
  (for-each
    (lambda (name)
      (let loop ((i 0))
        (if (< i (car (gimp-palette-get-info name)))
          (let ((c (car (gimp-palette-entry-get-color name i))))
            (gimp-message (string-append "ENTRY " (car (gimp-palette-entry-get-name name i)) " "
              (number->string (car c)) " " (number->string (cadr c)) " "
              (number->string (caddr c))))
            (loop (+ i 1))))))
    (cadr palettes)))'

# GIMP sets up its folders at its first start; Tintfolio sends only into a GIMP that has.
gimp >/dev/null
"$cli" import "$source_palette" "$work/sent.tfp" >/dev/null
"$cli" send --to gimp "$work/sent.tfp"
test -f "$XDG_CONFIG_HOME/GIMP/2.10/palettes/sent.gpl"

expected=$(expected_swatches "$cli" "$work/sent.tfp")
listed=$(gimp -b "$list" | sed -n 's/^.*ENTRY //p')
if [[ "$listed" != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$listed") >&2 || true
  echo "FAIL: GIMP does not list the sent palette as show gives it" >&2
  exit 1
fi
echo "GIMP lists $(echo "$listed" | wc -l) swatches of the sent palette"
