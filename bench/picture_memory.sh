#!/usr/bin/env bash
# The wall time and the peak memory (maximum resident set) of `tintfolio-cli extract` on large and
# hostile pictures, one process each, as GNU time reports them:
#
#   bench/picture_memory.sh build/release/cli/tintfolio-cli
#
# The pictures are made with ImageMagick in a temporary folder: an 8000 x 8000 lossless WebP and
# progressive JPEG (refused from their headers: their decoders keep as much again or more),
# 5700 x 5700 16-bit PNGs without and with alpha and a 7000 x 7000 PNG (read), a JPEG cut at 3,000 bytes, a 54-byte BMP that
# states 8000 x 8000 pixels and a 43-byte GIF that states 8000 x 8000 (refused or read as
# damaged). Each line gives the picture, the exit status, the seconds and the peak in MiB.
set -euo pipefail

cli=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

# Noise compresses badly, so that each file is as large as such a picture gets.
convert -size 8000x8000 xc: +noise Random -define webp:lossless=true lossless-8000.webp
convert -size 8000x8000 xc: +noise Random -interlace Plane -quality 90 progressive-8000.jpg
convert -size 5700x5700 xc: +noise Random -depth 16 deep-5700.png
convert -size 5700x5700 xc: +noise Random -alpha set -depth 16 -define png:color-type=6 \
  deep-alpha-5700.png
convert -size 7000x7000 xc: +noise Random -depth 8 large-7000.png
convert -size 640x480 xc: +noise Random -quality 95 photo.jpg
head -c 3000 photo.jpg > cut-3000.jpg
printf 'BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x40\x1f\x00\x00\x40\x1f\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' > empty-8000.bmp
# A logical screen and one image of 8000 x 8000, with two bytes of LZW data and no trailer.
printf 'GIF89a\x40\x1f\x40\x1f\x80\x00\x00\x00\x00\x00\xff\xff\xff,\x00\x00\x00\x00\x40\x1f\x40\x1f\x00\x02\x02\x44\x01\x00' > tiny-8000.gif

printf '%-22s %6s %8s %10s\n' picture status seconds 'peak MiB'
for picture in lossless-8000.webp progressive-8000.jpg deep-5700.png deep-alpha-5700.png \
               large-7000.png \
               cut-3000.jpg empty-8000.bmp tiny-8000.gif; do
  status=0
  /usr/bin/time -f '%e %M' -o time.txt "$cli" extract "$picture" out.tfp > /dev/null 2>&1 || status=$?
  read -r seconds kilobytes < <(tail -n 1 time.txt)
  printf '%-22s %6s %8s %10s\n' "$picture" "$status" "$seconds" "$((kilobytes / 1024))"
  rm -f out.tfp
done
