#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz build for the given time and prints what each did.
# Usage: scripts/fuzz.sh [seconds]        (default 60 s a target)
#   JOBS        targets run at once, one core each (default: every processor)
#   BUILD       the fuzz build folder (default: build-fuzz; see docs/testing.md)
#   CONTENT     the folder holding the starter library (db/) and the sample project (solutions/),
#               written by the starter_content target of an ordinary build (default: build/bin)
#   TARGETS     the targets to run, separated by blanks (default: every *_fuzz of the build)
#   WORK        where corpora, logs and crash inputs are kept (default: a new folder in /tmp)
#   MAX_LEN     the largest input libFuzzer makes (default: libFuzzer's, the largest seed)
# Each target runs in libFuzzer's fork mode (one job at a time) and goes on after a crash, a timeout
# or an out-of-memory; their inputs are kept under WORK/<target>/artifacts. The seeds are the starter
# library, the sample project, the target's own tests/data folder, and the seeds the template targets
# write themselves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${BUILD:-$root/build-fuzz}
content=${CONTENT:-$root/build/bin}
jobs=${JOBS:-$(nproc)}
work=${WORK:-$(mktemp -d /tmp/zok2-fuzz-run-XXXXXX)}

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

# One target: its own corpus folder first (written by libFuzzer), then the seeds.
run_one() {
    local target=$1
    local dir=$work/$target
    mkdir -p "$dir/corpus" "$dir/artifacts" "$dir/tmp"
    local own=()
    local source
    source=$(find "$root" -path "$root/build*" -prune -o -path '*/tests/fuzz/*' -name "$target.cpp" -print | head -n 1)
    if [ -n "$source" ] && [ -d "$(dirname "$(dirname "$source")")/data" ]; then
        own+=("$(dirname "$(dirname "$source")")/data")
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
        "$build/bin/$target" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
            ${MAX_LEN:+-max_len="$MAX_LEN"} -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -artifact_prefix="$dir/artifacts/" \
            "$dir/corpus" "${seeds[@]}" "${own[@]}" >"$dir/log" 2>&1 || true
    )
    rm -rf "$dir/tmp"
}
export -f run_one
export root build work seconds MAX_LEN
export SEEDS="${seeds[*]:-}"

echo "fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time; logs in $work" >&2
printf '%s\n' "${targets[@]}" |
    xargs -P "$jobs" -I{} bash -c 'seeds=($SEEDS); run_one "$1"' _ {}

# The last status line of fork mode: "#<runs>: cov: ... oom/timeout/crash: o/t/c time: <s>s job: ...";
# the rate is that of the whole run.
printf '%-26s %12s %9s %8s %9s %6s %14s\n' target runs runs/s crashes timeouts OOMs "to 10^6 runs"
status=0
for target in "${targets[@]}"; do
    log=$work/$target/log
    line=$(grep -E '^#[0-9]+: cov:' "$log" 2>/dev/null | tail -n 1 || true)
    runs=$(sed -nE 's/^#([0-9]+):.*/\1/p' <<<"$line")
    elapsed=$(sed -nE 's/.* time: ([0-9]+)s.*/\1/p' <<<"$line")
    read -r ooms timeouts crashes < <(sed -nE 's/.*oom\/timeout\/crash: ([0-9]+)\/([0-9]+)\/([0-9]+).*/\1 \2 \3/p' <<<"$line") || true
    rate=0
    if [ -n "$runs" ] && [ -n "$elapsed" ] && [ "$elapsed" -gt 0 ]; then
        rate=$((runs / elapsed))
    fi
    runs=${runs:-0} rate=${rate:-0} ooms=${ooms:-?} timeouts=${timeouts:-?} crashes=${crashes:-?}
    if [ "$runs" -ge 1000000 ]; then
        left=reached
    elif [ "$rate" -gt 0 ]; then
        left="$(((1000000 - runs + rate - 1) / rate)) s more"
    else
        left=-
    fi
    printf '%-26s %12s %9s %8s %9s %6s %14s\n' "$target" "$runs" "$rate" "$crashes" "$timeouts" "$ooms" "$left"
    if [ "$crashes" != 0 ] || [ "$timeouts" != 0 ] || [ "$ooms" != 0 ]; then
        status=1
    fi
done
exit $status
