#!/usr/bin/env bash
# Installs what is needed, builds everything with its tests and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DZOK2_BUILD_TESTS=ON
export QT_QPA_PLATFORM=offscreen
# Tests that render through OpenGL need an X display; Xvfb with Mesa serves them all. Without -noreset
# the server resets whenever its last client leaves, and a test process that connects during the reset
# is turned away (Qt then aborts before the first test runs).
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$root/build" --output-on-failure --timeout 600 -j"$(nproc)" "$@"
