#!/usr/bin/env bash
# Renders the SVG sources in this folder to the PNG files in rendered/.
# Run it after changing a picture and commit the result. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p rendered
rm -f rendered/*.png

for source in *.svg; do
    name=${source%.svg}
    case $name in
        icon | icon-small) continue ;;
        splash) zooms=(2) ;; # Shown at about half its size, so 2x is plenty.
        *) zooms=(2 4) ;;
    esac
    rsvg-convert "$source" -o "rendered/$name.png"
    for zoom in "${zooms[@]}"; do
        rsvg-convert --zoom "$zoom" "$source" -o "rendered/$name@${zoom}x.png"
    done
done

for size in 16 20 22 24 32 40 48 64 96 128 256; do
    source=icon.svg
    if ((size <= 32)); then source=icon-small.svg; fi
    rsvg-convert --width "$size" --height "$size" "$source" -o "rendered/icon-$size.png"
done
