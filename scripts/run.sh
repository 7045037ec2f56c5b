#!/usr/bin/env bash
# Installs what is needed, builds everything and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
program="$root/build/bin/ZOK2"
if [ -x "$program" ]; then
    exec "$program" "$@"
fi
echo "Build finished; there is no program to start yet."
