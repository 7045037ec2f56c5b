#!/usr/bin/env bash
# Refreshes the interface translations (runner/lang/*.ts) from the program's sources and forms.
#
# Every source, header and form of the program's libraries and programs is read; the tests, the benchmarks and
# the build-time generator of the starter library (starterkit, whose texts go into the library files and
# never reach the interface) are left out. Texts that are gone are dropped (-no-obsolete) and no source
# locations are written (-locations none), so that an edit elsewhere in a file does not change the .ts files.
# "-I ." lets lupdate read the headers that the sources include by their path from the root, so that a class
# declared in a namespace gets the same translation context as at run time ("cmd::Paste", not "Paste").
#
#   scripts/update_translations.sh            # all three languages
#   scripts/update_translations.sh de_DE      # one language
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

lupdate=${LUPDATE:-lupdate}
if ! command -v "$lupdate" >/dev/null; then
    echo "lupdate is missing (package qttools5-dev-tools)" >&2
    exit 1
fi

languages=("$@")
[ ${#languages[@]} -eq 0 ] && languages=(pl_PL de_DE ru_RU)
targets=()
for language in "${languages[@]}"; do
    targets+=("runner/lang/$language.ts")
done

list=$(mktemp)
trap 'rm -f "$list"' EXIT
find system io core library tools command gui runner \
    \( -name tests -o -name bench -o -path starterkit \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) -print | LC_ALL=C sort >"$list"

"$lupdate" -no-obsolete -locations none -I . "@$list" -ts "${targets[@]}"
