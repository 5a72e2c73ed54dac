#!/usr/bin/env bash
# Redraws the drawings of the bundled network that the user's guide
# (doc/guide.md) shows, with the senrok of a build directory (default: build).
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert for the PNG
# images.
set -euo pipefail
cd "$(dirname "$0")/.."
senrok="${1:-build}/senrok"
DAT=examples "$senrok" --draw-lines doc/sample-lines.svg
DAT=examples "$senrok" /U --draw-journey 大阪 横浜 doc/sample-journey.svg
# The guide shows the legend and the first lines; the SVG has them all.
rsvg-convert -z 1.5 doc/sample-lines.svg | convert - -crop x1960+0+0 +repage doc/sample-lines.png
rsvg-convert -z 1.5 doc/sample-journey.svg -o doc/sample-journey.png
