#!/usr/bin/env bash
# Builds the whole tree under a sanitizer, in a build folder of its own, and runs every test under it.
# Usage: scripts/sanitize.sh asan|tsan [ctest arguments...]
#   asan  AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, into build-asan/
#   tsan  ThreadSanitizer, into build-tsan/
# Tests labelled no-asan or no-tsan (see zok_label_tests in cmake/ZokTargets.cmake) are left out of
# that run only. Suppressions come from testsupport/sanitizers/, one file per sanitizer.
# JOBS sets the build and test parallelism (default: every processor); CXX the compiler of a new
# build folder (default: clang++).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-}
case "$kind" in
asan) sanitizer=address ;;
tsan) sanitizer=thread ;;
*)
    echo "usage: $0 asan|tsan [ctest arguments...]" >&2
    exit 2
    ;;
esac
shift
build=$root/build-$kind
suppressions=$root/testsupport/sanitizers
jobs=${JOBS:-$(nproc)}

"$root/scripts/install-deps.sh"
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
if [ ! -f "$build/build.ninja" ]; then
    CXX=${CXX:-clang++} cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DZOK2_BUILD_TESTS=ON -DZOK2_SANITIZE="$sanitizer" >/dev/null
else
    # Configured again first, so that the refresh below sees the files that globs found since.
    cmake "$build" >/dev/null
fi
"$root/scripts/refresh_autogen.sh" "$build"
# The options of the thread run are those of testsupport/sanitizers/tsan.options. Our programs have them
# (and the suppressions) built in as their defaults wherever they are started, the build's own starter
# content generator included (zok_tsan_hooks); the environment gives them to anything else a test starts.
tsan_options=$(grep -v '^#' "$suppressions/tsan.options" | paste -sd: -)
export TSAN_OPTIONS="suppressions=$suppressions/tsan.supp:$tsan_options"
cmake --build "$build" -- -j"$jobs"

# A report fails the test that caused it: UBSan stops at once, ASan and LSan always do, TSan ends
# the process with a non-zero code after its reports.
# Open CASCADE has no frame pointers: allocations are unwound in full so that the leak suppressions
# find the kernel functions they name (16 frames reach them and cost less than the default 30).
# libxkbcommon-x11 (Qt's xcb start) copies names with strndup from buffers that end without a zero;
# the strict string checks read past them, so strndup is left to the library (no code of ours uses it).
# Mesa's llvmpipe registers the frames of its JIT code with libgcc's unwinder, and ASan's full unwinding
# on every allocation re-enters that unwinder while it holds its own lock: the OpenGL tests hang. The
# address run draws with softpipe, which has no JIT.
# Qt unloads its plugins at exit, before LeakSanitizer looks: what a plugin kept is then reported from an
# unknown module that no suppression can name. In the address run plugins stay loaded (dlclose does nothing),
# so such reports keep their frames and the suppressions see them.
preload=
if [ "$kind" = asan ]; then
    export GALLIUM_DRIVER=softpipe
    # Only the tests get it (through ctest), not the display server. With clang the sanitizer runtime is
    # linked into each test program, so nothing else has to come first in the list.
    keep_loaded=$build/keep-plugins-loaded.so
    if [ ! -f "$keep_loaded" ]; then
        printf 'int dlclose(void* handle) { (void)handle; return 0; }\n' |
            cc -shared -fPIC -x c -o "$keep_loaded" -
    fi
    preload=$keep_loaded
fi
# The runtime of clang up to 16 (and gcc up to 13) intercepts __tls_get_addr to learn the bounds of each
# thread's dynamic TLS blocks for the leak check. It takes a block that happens to start at a certain
# offset within its page for one with the header of glibc before 2.25 and reads the two words in front of
# it as the block's place and size; the leak check's tracer then scans a range that is not mapped and
# faults ("Tracer caught signal 11 ... LeakSanitizer has encountered a fatal error") after every case of a
# test has passed, now and then, wherever the web engine's or Mesa's threads keep such blocks. Without the
# interception the leak check stays on and only the dynamic TLS blocks are not scanned as roots.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=16:check_initialization_order=1:strict_string_checks=1:intercept_strndup=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$suppressions/ubsan.supp:print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

start=$SECONDS
status=0
# -noreset: see scripts/test.sh.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    env ${preload:+LD_PRELOAD=$preload${LD_PRELOAD:+:$LD_PRELOAD}} ctest --test-dir "$build" --output-on-failure -j"$jobs" -LE "no-$kind" "$@" || status=$?
echo "$kind run: $((SECONDS - start)) s of tests"
exit $status
