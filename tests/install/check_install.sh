#!/usr/bin/env bash
# Installs the build into a temporary prefix as the README says, and checks that the programs come
# stripped and what a desktop reads from it with the desktop's own validators.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
app_id=org.tintfolio.Tintfolio
share=$prefix/share

for program in tintfolio tintfolio-cli; do
  [ -x "$prefix/bin/$program" ] || { echo "missing program $program"; exit 1; }
  sections=$(readelf --section-headers "$prefix/bin/$program")
  [[ "$sections" != *" .symtab "* ]] || { echo "program $program keeps its symbol table"; exit 1; }
done
for size in 16 24 32 48 64 128 256; do
  [ -s "$share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || { echo "missing icon $size"; exit 1; }
done
[ -s "$share/icons/hicolor/scalable/apps/$app_id.svg" ] || { echo "missing scalable icon"; exit 1; }

desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$app_id.metainfo.xml" >/dev/null

update-mime-database "$share/mime"
grep -q 'pattern="\*.tfp"' "$share/mime/application/x-tintfolio-palette.xml"
grep -q 'application/x-tintfolio-palette' "$share/mime/globs2"

"$prefix/bin/tintfolio-cli" derive 0.95 0.75 0.75 0 0 0 1 0 0 | grep -qx 'surface 252 237 237 242'

# The package's description as dpkg shows it: the summary, then the text with one blank before
# each line, none of them starting with a list separator.
(cd "$prefix" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" \
  -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF -D CPACK_PACKAGE_DIRECTORY="$prefix/package" >/dev/null)
expected_description='Colour palettes of three tones for cel-style painting
 Tintfolio builds colour palettes for cel-style shading: every entry is a colour set of a
 lit surface, its shadow and a deeper shade, steered by nine numbers. Includes the editor
 and tintfolio-cli for scripts.'
description=$(dpkg-deb -f "$prefix"/package/*.deb Description)
[ "$description" = "$expected_description" ] || { echo "package description:"; echo "$description"; exit 1; }
echo "install check passed"
