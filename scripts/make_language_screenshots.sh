#!/usr/bin/env bash
# Starts the built program under Xvfb (with the openbox window manager when it is installed) in an interface
# language, with the sample project open, and saves a picture of its main window, filling the screen: for the
# translators and reviewers to look at cut-off or overlapping texts.
#
#   scripts/make_language_screenshots.sh de            # build/language-screenshots/de.png
#   scripts/make_language_screenshots.sh pl de ru en   # one picture per language
#
# Environment:
#   BUILD    the build folder (default: build)
#   OUT      the folder for the pictures (default: <build>/language-screenshots)
#   SIZE     the screen size (default: 1600x1000)
#   PROJECT  the project to open (default: the sample project beside the program; empty: none, the welcome page)
#   QM       a compiled translation used in place of the program's own for this run (for example one with
#            pseudo-translations, to see where longer texts are cut); the program's file is put back after
#
# The program takes the interface language from the environment (the setting "Environment/Language" is
# "Auto" in the fresh settings folder the run uses), so the language needs no generated system locale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${BUILD:-$root/build}" && pwd)
program=$build/bin/ZOK2
project=${PROJECT-$build/bin/solutions/distribution-board-3x400V/project.ykp}
out=${OUT:-$build/language-screenshots}
size=${SIZE:-1600x1000}

if [ $# -eq 0 ]; then
    sed -n '2,20p' "$0" >&2
    exit 2
fi
for tool in Xvfb xwd xdotool xdpyinfo python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done
if [ ! -x "$program" ] || { [ -n "$project" ] && [ ! -f "$project" ]; }; then
    echo "Build the program and its sample first: scripts/build.sh $build" >&2
    exit 1
fi
mkdir -p "$out"

work=$(mktemp -d)
pids=()
swapped=""
# Ends the processes of a run (the program, the window manager, the X server) and puts the program's own
# translation back.
stop_run() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    pids=()
    if [ -n "$swapped" ]; then
        mv -f "$swapped.program" "$swapped"
        swapped=""
    fi
}
cleanup() {
    stop_run
    rm -rf "$work"
}
trap cleanup EXIT

free_display() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do
        n=$((n + 1))
    done
    echo "$n"
}

# Seconds until the screen stops changing (two equal pictures one second apart), at most the limit.
settle() {
    local display=$1 limit=$2 previous="" current same=0
    for _ in $(seq "$limit"); do
        sleep 1
        current=$(xwd -root -silent -display "$display" | md5sum)
        if [ "$current" = "$previous" ]; then
            same=$((same + 1))
            [ $same -ge 3 ] && return 0
        else
            same=0
        fi
        previous=$current
    done
    return 0
}

shot() {
    local language=$1 locale
    case $language in
    pl) locale=pl_PL ;;
    de) locale=de_DE ;;
    ru) locale=ru_RU ;;
    en) locale=en_GB ;;
    *)
        echo "unknown language $language (pl, de, ru, en)" >&2
        return 1
        ;;
    esac
    if [ -n "${QM:-}" ] && [ "$language" != en ]; then
        swapped=$build/bin/lang/$locale.qm
        mv -f "$swapped" "$swapped.program"
        cp "$QM" "$swapped"
    fi

    local home=$work/$language
    mkdir -p "$home/config" "$home/tmp"
    mkdir -m 700 "$home/run"
    local n
    n=$(free_display)
    local display=":$n"
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp -noreset >"$home/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
        xdpyinfo -display "$display" >/dev/null 2>&1 && break
        sleep 0.2
    done
    if command -v openbox >/dev/null; then
        DISPLAY=$display openbox >"$home/openbox.log" 2>&1 &
        pids+=($!)
    fi

    local sandbox=()
    if [ "$(id -u)" = 0 ]; then
        sandbox=(QTWEBENGINE_DISABLE_SANDBOX=1)
    fi
    env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANGUAGE "${sandbox[@]}" \
        DISPLAY="$display" LANG="$locale.UTF-8" HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_RUNTIME_DIR="$home/run" TMPDIR="$home/tmp" ZOK2_SERVICE_URL=http://127.0.0.1:9 \
        "$program" ${project:+"$project"} >"$home/program.log" 2>&1 &
    local program_pid=$!
    pids+=("$program_pid")

    local window=""
    for _ in $(seq 120); do
        window=$(DISPLAY=$display xdotool search --onlyvisible --name '^ZOK 2$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        if ! kill -0 "$program_pid" 2>/dev/null; then
            echo "ZOK2 ended before its window showed; its output:" >&2
            cat "$home/program.log" >&2
            return 1
        fi
        sleep 1
    done
    if [ -z "$window" ]; then
        echo "ZOK2 showed no window within two minutes" >&2
        return 1
    fi
    DISPLAY=$display xdotool windowmove "$window" 0 0 windowsize "$window" 100% 100% || true
    settle "$display" 120
    # The screen over the main window: a dump of the root or of the window alone leaves the program's other
    # windows that overlap it black.
    xwd -id "$window" -screen -silent -display "$display" >"$home/screen.xwd"
    python3 "$root/scripts/xwd_to_png.py" "$home/screen.xwd" "$out/$language.png"
    echo "$out/$language.png"
    stop_run
}

for language in "$@"; do
    shot "$language"
done
