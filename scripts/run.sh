#!/usr/bin/env bash
# Installs what is needed, builds everything and starts the program.
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Use a desktop session or run: xvfb-run bash scripts/run.sh" >&2
    exit 1
fi
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
program="$root/build/bin/ZOK2"
if [ ! -x "$program" ]; then
    echo "Build finished, but $program is missing." >&2
    exit 1
fi
if [ "$(id -u)" = 0 ]; then
    # The web views' sandbox refuses to run as root (containers, continuous integration).
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec "$program" "$@"
