#!/bin/sh
# Stand-in for the updater "movrel2". Each start leaves "<own path>.args.<pid>" with its arguments,
# one a line; it writes the time into the lock file it was given, and copies "<own path>.status",
# when there is one, into the status file it was given. Every file appears whole.
out="$0.args.$$"
status=""
lock=""
: > "$out.tmp"
for argument in "$@"; do
    printf '%s\n' "$argument" >> "$out.tmp"
    case "$argument" in
        --statusfile=*) status="${argument#--statusfile=}" ;;
        --lockfile=*) lock="${argument#--lockfile=}" ;;
    esac
done
# The start is recorded before anything the launcher watches appears: a test that has seen the status
# file finds the start as well.
mv "$out.tmp" "$out"
if [ -n "$lock" ]; then
    date +%s > "$lock.tmp" && mv "$lock.tmp" "$lock"
fi
if [ -n "$status" ] && [ -f "$0.status" ]; then
    cp "$0.status" "$status.tmp" && mv "$status.tmp" "$status"
fi
