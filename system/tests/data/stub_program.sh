#!/bin/sh
# Stands in for a program that the code under test starts (the error-report program, the updater).
# Each start leaves "<own path>.args.<pid>": its arguments, one a line. The file appears whole.
out="$0.args.$$"
: > "$out.tmp"
for argument in "$@"; do
    printf '%s\n' "$argument" >> "$out.tmp"
done
mv "$out.tmp" "$out"
