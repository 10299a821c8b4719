#!/usr/bin/env bash
# Sets up, builds and starts the naming program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
No display: neither DISPLAY nor WAYLAND_DISPLAY is set, so the program's window cannot be shown.
Run it from a desktop session, or inside a virtual display:
  xvfb-run -a $here/build/app/gongsi-qiming
To get pictures of the windows without any display:
  QT_QPA_PLATFORM=offscreen $here/build/app/snapshot DIR
MSG
  exit 1
fi
exec "$here/build/app/gongsi-qiming"
