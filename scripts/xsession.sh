# Helpers for scripts that run the built program on an X server of their own and take pictures of its
# windows (scripts/make_screenshots.sh). Source it; every function prints its errors on standard error.
#
#   xs_start_display SIZE            Xvfb on a free display (and openbox when installed); sets XS_DISPLAY
#   xs_start_program HOME LANG ARGS  ZOK2 with its home folder in HOME, until its main window shows; sets
#                                    XS_PROGRAM_PID and XS_WINDOW (xs_launch_program: without waiting)
#   xs_settle SECONDS                waits until the screen stops changing (at most SECONDS)
#   xs_window_png WINDOW FILE        the screen over the window (its own size, no frame) as a PNG
#   xs_stop_program / xs_stop_all    ends what was started
#
# The program is $XS_BUILD/bin/ZOK2; its web service address points at a closed port, so nothing leaves the
# machine. The interface language comes from LANG: the fresh settings say "Auto".

XS_PIDS=()
XS_DISPLAY=""
XS_PROGRAM_PID=""
XS_WINDOW=""
XS_MAIN_TITLE='^ZOK 2$'

xs_require() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is missing (scripts/install-deps.sh installs it)" >&2
            return 1
        fi
    done
}

xs_free_display() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do
        n=$((n + 1))
    done
    echo "$n"
}

xs_start_display() {
    local size=$1 log=${2:-/dev/null}
    XS_DISPLAY=":$(xs_free_display)"
    Xvfb "$XS_DISPLAY" -screen 0 "${size}x24" -nolisten tcp -noreset >"$log" 2>&1 &
    XS_PIDS+=($!)
    local _
    for _ in $(seq 50); do
        xdpyinfo -display "$XS_DISPLAY" >/dev/null 2>&1 && break
        sleep 0.2
    done
    if ! xdpyinfo -display "$XS_DISPLAY" >/dev/null 2>&1; then
        echo "Xvfb did not start on $XS_DISPLAY" >&2
        return 1
    fi
    # A window manager maximises the main window as a desktop would, and gives dialogs their place.
    if command -v openbox >/dev/null; then
        DISPLAY=$XS_DISPLAY openbox >/dev/null 2>&1 &
        XS_PIDS+=($!)
    fi
}

# The first viewable window whose title matches the pattern, waiting up to the seconds given.
xs_wait_window() {
    local pattern=$1 seconds=${2:-30} window="" _
    for _ in $(seq $((seconds * 4))); do
        window=$(DISPLAY=$XS_DISPLAY xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.25
    done
    if [ -z "$window" ]; then
        echo "no window titled $pattern appeared within $seconds s" >&2
        return 1
    fi
    echo "$window"
}

# Starts ZOK2 and returns at once; sets XS_PROGRAM_PID.
xs_launch_program() {
    local home=$1 language=$2
    shift 2
    mkdir -p "$home/config" "$home/tmp"
    [ -d "$home/run" ] || mkdir -m 700 "$home/run"
    local sandbox=()
    if [ "$(id -u)" = 0 ]; then
        sandbox=(QTWEBENGINE_DISABLE_SANDBOX=1) # the web view's sandbox refuses root
    fi
    env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANGUAGE -u XDG_STATE_HOME "${sandbox[@]}" \
        DISPLAY="$XS_DISPLAY" LANG="$language" HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_RUNTIME_DIR="$home/run" TMPDIR="$home/tmp" ZOK2_SERVICE_URL=http://127.0.0.1:9 \
        "$XS_BUILD/bin/ZOK2" "$@" >>"$home/program.log" 2>&1 &
    XS_PROGRAM_PID=$!
    XS_PIDS+=("$XS_PROGRAM_PID")
}

# Starts ZOK2 and waits for its main window; sets XS_PROGRAM_PID and XS_WINDOW.
xs_start_program() {
    xs_launch_program "$@"
    XS_WINDOW=$(xs_wait_window "$XS_MAIN_TITLE" 120) || {
        echo "ZOK2 showed no main window; its output:" >&2
        tail -n 30 "$1/program.log" >&2
        return 1
    }
}

# Returns when three pictures of the screen taken a second apart are equal, or after the seconds given.
xs_settle() {
    local limit=$1 previous="" current same=0 _
    for _ in $(seq "$limit"); do
        sleep 1
        current=$(xwd -root -silent -display "$XS_DISPLAY" | md5sum)
        if [ "$current" = "$previous" ]; then
            same=$((same + 1))
            [ $same -ge 2 ] && return 0
        else
            same=0
        fi
        previous=$current
    done
}

xs_window_png() {
    local window=$1 file=$2 dump
    dump=$(mktemp)
    # Read from the screen over the window's rectangle (-screen), as the user sees it: the program's own
    # windows above it (the designers' tool strip) belong to the picture. Without -screen, xwd puts the
    # picture together from the windows' visuals and leaves another window of the same program that
    # overlaps this one black, though the screen shows it drawn.
    xwd -id "$window" -screen -silent -display "$XS_DISPLAY" >"$dump"
    python3 "$XS_ROOT/scripts/xwd_to_png.py" "$dump" "$file"
    rm -f "$dump"
    if command -v optipng >/dev/null; then
        optipng -quiet -o2 "$file"
    fi
}

# The window's top-left corner on the screen.
xs_window_origin() {
    xwininfo -display "$XS_DISPLAY" -id "$1" |
        awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}

# Clicks at a point given in the window's own coordinates.
xs_click() {
    local window=$1 x=$2 y=$3 origin
    origin=($(xs_window_origin "$window"))
    DISPLAY=$XS_DISPLAY xdotool mousemove $((origin[0] + x)) $((origin[1] + y)) click 1
}

# Presses the left button at one point of the window and lets it go at another, moving in small steps as a
# hand does (the program snaps what it moves on the way).
xs_drag() {
    local window=$1 x1=$2 y1=$3 x2=$4 y2=$5 origin i
    origin=($(xs_window_origin "$window"))
    export DISPLAY=$XS_DISPLAY
    xdotool mousemove $((origin[0] + x1)) $((origin[1] + y1))
    sleep 0.3
    xdotool mousedown 1
    for i in $(seq 1 20); do
        sleep 0.15
        xdotool mousemove $((origin[0] + x1 + (x2 - x1) * i / 20)) $((origin[1] + y1 + (y2 - y1) * i / 20))
    done
    sleep 1
    xdotool mouseup 1
}

xs_keys() {
    DISPLAY=$XS_DISPLAY xdotool key --delay 150 "$@"
}

xs_type() {
    DISPLAY=$XS_DISPLAY xdotool type --delay 40 "$1"
}

xs_stop_program() {
    if [ -n "$XS_PROGRAM_PID" ]; then
        kill "$XS_PROGRAM_PID" 2>/dev/null || true
        wait "$XS_PROGRAM_PID" 2>/dev/null || true
        XS_PROGRAM_PID=""
    fi
}

xs_stop_all() {
    local pid
    for pid in "${XS_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${XS_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    XS_PIDS=()
    XS_PROGRAM_PID=""
}
