#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz build for the given time and prints what each did.
# Usage: scripts/fuzz.sh [seconds]        (default 60 s a target)
#   JOBS        targets run at once, each pinned to a core of its own (default and most: the cores this
#               script may use, as taskset or the CPU set of the caller allows)
#   BUILD       the fuzz build folder (default: build-fuzz; see docs/testing.md), built with its
#               fuzz_targets target
#   CONTENT     the folder holding the starter library (db/) and the sample project (solutions/),
#               written by the starter_content target of an ordinary build (default: build/bin)
#   TEST_BUILD  an ordinary build with the tests, whose corpus_tests writes the stored-model seeds
#               (default: build)
#   TARGETS     the targets to run, separated by blanks (default: every *_fuzz of the build)
#   WORK        where corpora, logs and crash inputs are kept (default: a new folder in /tmp)
#   MAX_LEN     the largest input libFuzzer makes (default: libFuzzer's, the largest seed)
# Each target runs in libFuzzer's fork mode (one job at a time) and goes on after a crash, a timeout
# or an out-of-memory; their inputs are kept under WORK/<target>/artifacts. The seeds are written by
# scripts/fuzz_seeds.py in each target's own input form (the leading byte that picks its reader or version,
# then the containers of the starter library and the sample project, their bodies, the tests' stored
# streams and models); a target it does not know takes the starter content and its own tests/data folder
# as they are. The template targets also write seeds of their own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${BUILD:-$root/build-fuzz}
content=${CONTENT:-$root/build/bin}
test_build=${TEST_BUILD:-$root/build}
work=${WORK:-$(mktemp -d /tmp/zok2-fuzz-run-XXXXXX)}
# The cores this process may run on; one job a core, so that no two targets share one.
read -r -a cores < <(python3 -c 'import os; print(" ".join(map(str, sorted(os.sched_getaffinity(0)))))')
jobs=${JOBS:-${#cores[@]}}
if [ "$jobs" -gt "${#cores[@]}" ] || [ "$jobs" -lt 1 ]; then
    echo "JOBS=$jobs: between 1 and the ${#cores[@]} cores this run may use (${cores[*]})" >&2
    exit 2
fi

if [ ! -d "$build/bin" ]; then
    echo "no fuzz build in $build: configure it as docs/testing.md says (-DZOK2_FUZZ=ON, clang)" >&2
    exit 2
fi
seeds=()
for folder in "$content/db" "$content/solutions"; do
    if [ -d "$folder" ]; then
        seeds+=("$folder")
    else
        echo "warning: $folder is missing (build the starter_content target); running without it" >&2
    fi
done

if [ -n "${TARGETS:-}" ]; then
    read -r -a targets <<<"$TARGETS"
else
    mapfile -t targets < <(find "$build/bin" -maxdepth 1 -type f -name '*_fuzz' -perm -u+x -printf '%f\n' | sort)
fi
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets in $build/bin" >&2
    exit 2
fi

python3 "$root/scripts/fuzz_seeds.py" "$root" "$content" "$build" "$test_build" "$work/seeds" >"$work/seeds.log"

# One target, on the core of its job slot: its own corpus folder first (written by libFuzzer), then the
# seeds in its own form, or the starter content and its own tests/data folder where there are none.
run_one() {
    local target=$1
    local core=${cores[$SLOT]}
    local dir=$work/$target
    mkdir -p "$dir/corpus" "$dir/artifacts" "$dir/tmp"
    local own=()
    if [ -d "$work/seeds/$target" ]; then
        seeds=()
        own+=("$work/seeds/$target")
    else
        local source
        source=$(find "$root" -path "$root/build*" -prune -o -path '*/tests/fuzz/*' -name "$target.cpp" -print | head -n 1)
        if [ -n "$source" ] && [ -d "$(dirname "$(dirname "$source")")/data" ]; then
            own+=("$(dirname "$(dirname "$source")")/data")
        fi
    fi
    (
        cd "$dir"
        export TMPDIR=$dir/tmp
        export SHEET_TEMPLATE_FUZZ_SEEDS=$dir/corpus SHEET_TEMPLATE_NAME_FUZZ_SEEDS=$dir/corpus
        # Leaks are looked for after each input (libFuzzer's own check). The check at the end of each
        # fork job is left out: with the fast unwinder its stacks are too short for the suppressions,
        # and it reports what Qt keeps for the whole process (the font engines the offscreen platform
        # holds, suppressed in the asan run through their full stacks) as a crash of an empty input.
        export LSAN_OPTIONS=suppressions=$root/testsupport/sanitizers/lsan.supp:leak_check_at_exit=0
        export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
        export UBSAN_OPTIONS=suppressions=$root/testsupport/sanitizers/ubsan.supp:print_stacktrace=1
        taskset -c "$core" "$build/bin/$target" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
            ${MAX_LEN:+-max_len="$MAX_LEN"} -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -artifact_prefix="$dir/artifacts/" \
            "$dir/corpus" "${seeds[@]}" "${own[@]}" >"$dir/log" 2>&1 || true
    )
    rm -rf "$dir/tmp"
}
export -f run_one
export root build work seconds MAX_LEN
export SEEDS="${seeds[*]:-}" CORES="${cores[*]}"

echo "fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time on cores ${cores[*]:0:$jobs}; logs in $work" >&2
printf '%s\n' "${targets[@]}" |
    xargs -P "$jobs" --process-slot-var=SLOT -I{} bash -c 'seeds=($SEEDS); cores=($CORES); run_one "$1"' _ {}

# The last status line of fork mode: "#<runs>: cov: ... oom/timeout/crash: o/t/c time: <s>s job: ...";
# the rate is that of the whole run.
printf '%-26s %8s %12s %9s %8s %9s %6s %14s\n' target coverage runs runs/s crashes timeouts OOMs "to 10^6 runs"
status=0
for target in "${targets[@]}"; do
    log=$work/$target/log
    line=$(grep -E '^#[0-9]+: cov:' "$log" 2>/dev/null | tail -n 1 || true)
    runs=$(sed -nE 's/^#([0-9]+):.*/\1/p' <<<"$line")
    coverage=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$line")
    elapsed=$(sed -nE 's/.* time: ([0-9]+)s.*/\1/p' <<<"$line")
    read -r ooms timeouts crashes < <(sed -nE 's/.*oom\/timeout\/crash: ([0-9]+)\/([0-9]+)\/([0-9]+).*/\1 \2 \3/p' <<<"$line") || true
    rate=0
    if [ -n "$runs" ] && [ -n "$elapsed" ] && [ "$elapsed" -gt 0 ]; then
        rate=$((runs / elapsed))
    fi
    runs=${runs:-0} rate=${rate:-0} coverage=${coverage:-0} ooms=${ooms:-?} timeouts=${timeouts:-?} crashes=${crashes:-?}
    if [ "$runs" -ge 1000000 ]; then
        left=reached
    elif [ "$rate" -gt 0 ]; then
        left="$(((1000000 - runs + rate - 1) / rate)) s more"
    else
        left=-
    fi
    printf '%-26s %8s %12s %9s %8s %9s %6s %14s\n' "$target" "$coverage" "$runs" "$rate" "$crashes" "$timeouts" "$ooms" "$left"
    if [ "$crashes" != 0 ] || [ "$timeouts" != 0 ] || [ "$ooms" != 0 ]; then
        status=1
    fi
done
exit $status
