#!/usr/bin/env bash
# scripts/refresh_autogen.sh on a small Qt project of moc'ed classes and a form, built with Ninja as the
# build script builds: a second build of an unchanged tree has nothing to do (no form header made new,
# nothing recompiled or relinked), and a class that a glob picks up later gets its moc and links.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
refresh="$here/../refresh_autogen.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/src
build=$work/build
mkdir -p "$src"

cat >"$src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.18)
project(refreshprobe CXX)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)
find_package(Qt5 REQUIRED COMPONENTS Widgets)
file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
add_executable(probe ${sources})
target_link_libraries(probe Qt5::Widgets)
CMAKE

# A moc'ed class named NAME in NAME.h and NAME.cpp (lower-case file names).
qobject_class() {
    local name=$1 file
    file=$(echo "$1" | tr '[:upper:]' '[:lower:]')
    printf '#pragma once\n#include <QObject>\nclass %s : public QObject\n{\n    Q_OBJECT\n\npublic:\n    %s() = default;\nsignals:\n    void changed();\n};\n' \
        "$name" "$name" >"$src/$file.h"
    printf '#include "%s.h"\nvoid emit%s()\n{\n    %s object;\n    emit object.changed();\n}\n' \
        "$file" "$name" "$name" >"$src/$file.cpp"
}

qobject_class First
cat >"$src/form.ui" <<'UI'
<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form"/>
</ui>
UI
cat >"$src/main.cpp" <<'CPP'
#include "ui_form.h"
#include <QWidget>
void emitFirst();
int main()
{
    emitFirst();
    return 0;
}
CPP

build_and_log() {
    cmake "$build" >/dev/null
    "$refresh" "$build"
    cmake --build "$build" -- -j2 >"$work/log" 2>&1 || { cat "$work/log"; return 1; }
}

# The first configuring lists the compiler checks among the files the moc step knows; every later one
# writes the same list, as in a build folder that has been configured before.
cmake -S "$src" -B "$build" -G Ninja >/dev/null
build_and_log

build_and_log
if ! grep -q "ninja: no work to do" "$work/log"; then
    echo "FAIL: a second build of an unchanged tree did work:"
    cat "$work/log"
    exit 1
fi

# A class that the glob finds only now, no file the moc step has seen being touched: without a new moc
# run its own file does not link.
qobject_class Second
if ! build_and_log; then
    echo "FAIL: the class added later was not moc'ed"
    exit 1
fi
build_and_log
if ! grep -q "ninja: no work to do" "$work/log"; then
    echo "FAIL: the build after the added class did work again:"
    cat "$work/log"
    exit 1
fi
echo "refresh_autogen: 1 passed, 0 failed"
