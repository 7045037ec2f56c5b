#!/usr/bin/env bash
# Installs what is needed, builds everything with its tests and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DZOK2_BUILD_TESTS=ON
export QT_QPA_PLATFORM=offscreen
# Tests that render through OpenGL need an X display; Xvfb with Mesa serves them all.
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$root/build" --output-on-failure --timeout 600 -j"$(nproc)" "$@"
