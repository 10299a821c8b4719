#!/usr/bin/env bash
# Renders every picture of docs/ again from a build, headless:
#   scripts/snapshots.sh [BUILD_DIR]     (default: build)
# The windows and the control under zh_CN.UTF-8 at scale 1, the same at scale 2 (hidpi-*.png),
# and the calendar on the dates of the 1582 reform and of the turn of the year 1573/1574.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
docs=$here/docs
export QT_QPA_PLATFORM=offscreen
snapshot=$build/app/snapshot
control=$build/tools/control_snapshot/control_snapshot
scale2=$(mktemp -d)
trap 'rm -rf "$scale2"' EXIT

"$snapshot" --locale zh_CN.UTF-8 "$docs"
"$control" --locale zh_CN.UTF-8 "$docs"
for date in 1582-10-15 1574-01-23 1574-02-10; do
  "$snapshot" --locale zh_CN.UTF-8 --date "$date" "$docs"
done

QT_SCALE_FACTOR=2 "$snapshot" --locale zh_CN.UTF-8 "$scale2"
QT_SCALE_FACTOR=2 "$control" --locale zh_CN.UTF-8 "$scale2"
cp "$scale2/naming-window.png" "$docs/hidpi-naming-window.png"
cp "$scale2/wannianli-window.png" "$docs/hidpi-wannianli-window.png"
cp "$scale2/calendar-2009-09.png" "$docs/hidpi-calendar-2009-09.png"
echo "pictures written to $docs"
