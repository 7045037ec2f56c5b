#!/usr/bin/env bash
# Lets the moc/uic step of each target of a configured Ninja build folder run again where configuring
# changed the target's files since that step last ran.
# Usage: scripts/refresh_autogen.sh <build-dir>
#
# Automoc under Ninja does not notice a header that a glob picked up after its last run: the target's
# list of files (CMakeFiles/<target>_autogen.dir/AutogenInfo.json, rewritten by configuring only when it
# changes) is no input of the step. Where that list is newer than the step's stamp, the stamp goes and
# the step runs again. The others are left alone: a step that runs marks each form header of its target
# as new, and everything that includes one recompiles and relinks.
set -euo pipefail
build=${1:?build folder}
find "$build" -path '*/CMakeFiles/*_autogen.dir/AutogenInfo.json' -print0 2>/dev/null |
    while IFS= read -r -d '' info; do
        stamp="${info%/CMakeFiles/*}/$(basename "$(dirname "$info")" .dir)/timestamp"
        if [ -f "$stamp" ] && [ "$info" -nt "$stamp" ]; then
            rm -f "$stamp"
        fi
    done
