#!/usr/bin/env bash
# Configures and builds the tree into the given build folder (default: build).
# Usage: scripts/build.sh [build-dir] [extra cmake arguments...]
# With ZOK2_PHASE_LOG set, appends the configure time and the build's steps (from Ninja's log) to
# that file for scripts/phase_times.py.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
log=${ZOK2_PHASE_LOG:-/dev/null}

start=$SECONDS
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
else
    cmake "$build" "$@" >/dev/null
fi
echo "configure $((SECONDS - start))" >>"$log"
"$root/scripts/refresh_autogen.sh" "$build"
steps_before=$(wc -l <"$build/.ninja_log" 2>/dev/null || echo 0)
start=$SECONDS
cmake --build "$build" -- -j"$(nproc)"
echo "build $((SECONDS - start))" >>"$log"
if [ "$log" != /dev/null ] && [ -f "$build/.ninja_log" ]; then
    # Ninja rewrites its log now and then; when it shrank, every line left is this run's or older, and
    # the figures below count too much rather than nothing.
    steps_now=$(wc -l <"$build/.ninja_log")
    [ "$steps_now" -ge "$steps_before" ] || steps_before=1
    echo "ninja_log $build/.ninja_log $steps_before" >>"$log"
fi
