#!/usr/bin/env bash
# Installs what is needed, builds everything with its tests and runs every test. Ends with the time of
# each phase and GoogleTest's own count of the cases run (one ctest test runs a whole suite or a shard).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
phases=$(mktemp)
trap 'rm -f "$phases"' EXIT

start=$SECONDS
"$root/scripts/install-deps.sh"
echo "install $((SECONDS - start))" >>"$phases"
# Every tracked C++ file as .clang-format says (scripts/check_format.sh --fix formats them).
"$root/scripts/check_format.sh"
ZOK2_PHASE_LOG=$phases "$root/scripts/build.sh" "$build" -DZOK2_BUILD_TESTS=ON

export QT_QPA_PLATFORM=offscreen
# The seeded editing sessions through the main window spend their time repeating the same kinds of step;
# an ordinary run takes the first few seeds, a run with --repeat (the load check) takes all of them, and
# a ZOK2_EDIT_SESSION_SEEDS of the caller's own always wins.
if [ -z "${ZOK2_EDIT_SESSION_SEEDS:-}" ]; then
    seeds=4
    for arg in "$@"; do
        case $arg in --repeat | --repeat=* | --repeat-until-fail*) seeds=20 ;; esac
    done
    export ZOK2_EDIT_SESSION_SEEDS=$seeds
fi
rm -rf "$build/test-results"
tests_start=$SECONDS
status=0
# Tests that render through OpenGL need an X display; Xvfb with Mesa serves them all. Without -noreset
# the server resets whenever its last client leaves, and a test process that connects during the reset
# is turned away (Qt then aborts before the first test runs).
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$build" --output-on-failure --timeout 600 -j"$(nproc)" "$@" || status=$?
echo "tests $((SECONDS - tests_start))" >>"$phases"

python3 "$root/scripts/phase_times.py" "$phases" "$build/test-results" "$status" || true
exit $status
