#!/usr/bin/env bash
# Remakes the pictures of the README and the user guide (docs/images/*.png) from the real program: ZOK2 runs
# under Xvfb (with openbox, so that windows are placed as on a desktop), is driven through its command line,
# keys and mouse clicks (xdotool), and each picture is the content of one window at its own size. Run it
# after the interface changed, then look at every picture: the clicks below aim at places of the window
# (a tree row, a toolbox button) that a changed layout may move.
#
#   scripts/make_screenshots.sh
#
# Environment:
#   BUILD  the build folder with the program and its sample (default: build)
#   OUT    the folder for the pictures (default: docs/images)
#
# Takes about four minutes. The screen is 1600 x 1000, the window maximised: the coordinates below are in
# the main window's own pixels at that size.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
XS_ROOT=$root
XS_BUILD=$(cd "${BUILD:-$root/build}" && pwd)
out=${OUT:-$root/docs/images}
sample=$XS_BUILD/bin/solutions/distribution-board-3x400V/project.ykp
# shellcheck source=scripts/xsession.sh
source "$root/scripts/xsession.sh"

xs_require Xvfb xwd xwininfo xdotool xdpyinfo python3
if [ ! -x "$XS_BUILD/bin/ZOK2" ] || [ ! -f "$sample" ]; then
    echo "Build the program and its sample first: scripts/build.sh $XS_BUILD" >&2
    exit 1
fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'xs_stop_all; rm -rf "$work"' EXIT
english=en_GB.UTF-8

shot() {
    xs_settle 30
    xs_window_png "$1" "$out/$2"
    echo "$out/$2"
}

# Types a name into the library dock's search field and adds the first part found to the project (Enter on
# a library part adds it beside what stands in the project).
add_part() {
    xs_click "$XS_WINDOW" 200 645
    xs_keys ctrl+a
    xs_type "$1"
    sleep 3
    xs_click "$XS_WINDOW" 190 151
    xs_keys Return
    xs_settle 20
}

# A fresh start, then a board of one's own: enclosure, plate, rail cut to length, a breaker.
own_board() {
    local home=$work/own
    xs_start_program "$home" "$english"
    shot "$XS_WINDOW" welcome.png

    xs_click "$XS_WINDOW" 517 541 # "Create empty project"
    sleep 3
    xs_click "$XS_WINDOW" 1195 917 # "Create project" of the form
    xs_settle 20
    add_part "Wall enclosure 600x800x250"
    add_part "Mounting plate 600x800"
    xs_drag "$XS_WINDOW" 1189 457 629 491 # the plate, from beside the enclosure onto its studs
    add_part "TS 35x7.5 rail"
    xs_keys ctrl+0 # fit the view: the 1 m rail sticks out
    xs_settle 10
    xs_drag "$XS_WINDOW" 983 286 672 377 # the rail onto the plate
    xs_click "$XS_WINDOW" 1366 184      # Resize in the toolbox
    sleep 2
    xs_click "$XS_WINDOW" 1480 236 # the X editor
    xs_keys ctrl+a
    xs_type 540
    xs_keys Tab ctrl+0 # the view grew with the narrower toolbox: fitting it draws it whole
    shot "$XS_WINDOW" resize.png
    xs_keys Return # OK
    xs_keys ctrl+0
    xs_settle 10
    add_part "MCB B16 1P"
    xs_drag "$XS_WINDOW" 1119 143 640 282 # the breaker onto the rail
    shot "$XS_WINDOW" own-board.png
    xs_stop_all
}

# The sample board through its designers and the main dialogs, then a crash and the restore question.
sample_board() {
    local home=$work/sample window
    xs_start_program "$home" "$english" "$sample"
    xs_settle 30
    xs_click "$XS_WINDOW" 157 783 # "Door 600x800" in the project tree
    xs_keys ctrl+h                # Hide
    xs_click "$XS_WINDOW" 120 727 # the project itself, so that no selection frame shows
    shot "$XS_WINDOW" first-project.png

    xs_keys alt+v x # View › Next designer
    shot "$XS_WINDOW" scheme.png
    xs_keys alt+v x
    shot "$XS_WINDOW" sheet.png
    xs_keys ctrl+e # File › Export of the sheet
    window=$(xs_wait_window '^Export' 30)
    shot "$window" export.png
    xs_keys Escape
    xs_keys alt+v x
    # The door was hidden since the table was built: the table says it refreshes itself.
    window=$(xs_wait_window '^Export has to be updated' 10) && xs_keys Return
    shot "$XS_WINDOW" table.png
    xs_click "$XS_WINDOW" 1114 920 # the Valuation tab (the View menu is off in the table designer)
    shot "$XS_WINDOW" valuation.png

    xs_keys alt+t s # Tools › Settings, a tab of its own
    shot "$XS_WINDOW" settings.png
    xs_keys alt+h h # Help › Help
    window=$(xs_wait_window '^User guide$' 30)
    shot "$window" help.png
    xs_keys Escape

    # The session is saved every 30 s; a program that dies after that is offered back at the next start.
    sleep 35
    kill -KILL "$XS_PROGRAM_PID"
    wait "$XS_PROGRAM_PID" 2>/dev/null || true
    XS_PROGRAM_PID=""
    xs_launch_program "$home" "$english"
    window=$(xs_wait_window '^Restore session\?$' 120)
    shot "$window" restore-session.png
    xs_stop_all
}

# The interface in another language: German, as the environment of a German desktop chooses it.
german() {
    xs_start_program "$work/de" de_DE.UTF-8 "$sample"
    shot "$XS_WINDOW" language-de.png
    xs_stop_all
}

for scene in own_board sample_board german; do
    xs_start_display 1600x1000 "$work/xvfb-$scene.log"
    "$scene"
done
