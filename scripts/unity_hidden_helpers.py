#!/usr/bin/env python3
"""Checks the unity batches of a build for helpers that one file would silently take from another.

Usage: unity_hidden_helpers.py <source folder> <build folder>

In a unity batch the files share one unnamed namespace. A file that calls a helper unqualified, expecting
the one a test-support namespace brings in with `using namespace x;`, gets instead a file-local helper of
the same name from an earlier file of its batch: a name declared in the unnamed namespace hides one that a
using-directive brings in, and no compiler says a word. This reads every batch of the build and lists such
files; each belongs in the "hidden helpers" section of cmake/ZokUnityExclusions.cmake. The reading is
textual and errs on the side of listing a file too many.
"""
import os
import pathlib
import re
import sys

CALL = re.compile(r'(?<![.>:\w])([A-Za-z_]\w*)\s*\(')
TYPE = re.compile(r'(?<![.>:\w])([A-Z]\w+)\b')
USING = re.compile(r'^\s*using namespace (\w+);', re.M)
NOT_NAMES = {'QStringLiteral', 'QLatin1String', 'QByteArrayLiteral', 'Q_OBJECT',
             'if', 'for', 'while', 'return', 'switch', 'sizeof', 'TEST', 'TEST_F', 'TEST_P'}
DECL_PREFIX = r'^\s*(?:static\s+|inline\s+|constexpr\s+|const\s+|template\s*<[^>]*>\s*)*'


def strip(text):
    text = re.sub(r'//[^\n]*', '', text)
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def file_scope_names(text):
    """Names a file defines outside any class or function: at namespace scope, named or unnamed."""
    names, depth, namespaces = set(), 0, []
    for line in strip(text).split('\n'):
        if depth == sum(namespaces):
            m = re.match(DECL_PREFIX + r'(?:class|struct|enum(?:\s+class)?)\s+(\w+)', line)
            if m:
                names.add(m.group(1))
            m = re.match(DECL_PREFIX + r'[\w:<>,*&\s]+?[\s*&]([A-Za-z_]\w*)\s*[(={;\[]', line)
            if m:
                names.add(m.group(1))
        for i, ch in enumerate(line):
            if ch == '{':
                namespaces.append(1 if re.match(r'^\s*namespace(\s+\w+)?\s*$', line[:i]) else 0)
                depth += 1
            elif ch == '}' and depth:
                namespaces.pop()
                depth -= 1
    return names - NOT_NAMES


def namespace_names(source):
    """Names declared in the test-support headers, by the namespaces the headers open."""
    found = {}
    for header in pathlib.Path(source).glob('**/tests/**/*.h'):
        if 'build' in header.relative_to(source).parts[0]:
            continue
        text = strip(header.read_text(errors='replace'))
        names = set(CALL.findall(text)) | set(re.findall(r'\b(?:class|struct)\s+(\w+)', text))
        for namespace in re.findall(r'namespace\s+(\w+)\s*\{', text):
            found.setdefault(namespace, set()).update(names)
    return found


def batches(build):
    """The unity sources the build compiles now (older batch files may still lie in the folders)."""
    unities = set()
    for ninja in pathlib.Path(build).glob('**/build.ninja'):
        for unity in re.findall(r'(\S+/Unity/unity_\d+_cxx\.cxx)', ninja.read_text(errors='replace')):
            unities.add(os.path.normpath(unity if os.path.isabs(unity) else os.path.join(build, unity)))
    for path in sorted(unities):
        if os.path.exists(path):
            yield re.findall(r'#include "([^"]+)"', open(path).read())


def main():
    source, build = sys.argv[1], sys.argv[2]
    declared = namespace_names(source)
    found = []
    for files in batches(build):
        earlier = set()
        for name in files:
            text = open(name, errors='replace').read()
            own = file_scope_names(text)
            used = [n for n in USING.findall(text) if n in declared]
            if used:
                body = strip(text)
                calls = (set(CALL.findall(body)) | set(TYPE.findall(body))) - NOT_NAMES
                hidden = set()
                for namespace in used:
                    hidden |= (calls & declared[namespace] & earlier) - own
                if hidden:
                    found.append((os.path.relpath(name, source), sorted(hidden)))
            earlier |= own
    for name, helpers in found:
        print(f'{name}: an earlier file of its unity batch defines {", ".join(helpers)}')
    if found:
        print('List these files in the "hidden helpers" section of cmake/ZokUnityExclusions.cmake.')
        return 1
    print('No file of a unity batch can take a helper of another file by mistake.')
    return 0


if __name__ == '__main__':
    sys.exit(main())
