#!/usr/bin/env python3
"""Writes the seeds of every libFuzzer target in the target's own input form.

Most targets read a leading byte that picks the reader or the outer version, then the bytes that reader
takes. A file handed over as it is (a project container, a stored stream of the tests) is read with
whatever its first byte happens to choose, and mostly refused at once; the same file behind the right
first byte reaches deep into its reader. This script puts each seed behind that byte:

- the containers of the starter library and the sample project (CONTENT: db/, solutions/, template/),
  whole behind their container type for the container target, and their bodies (decompressed by the
  fuzz build's `container_body`) behind the version byte for the readers of what they hold;
- the stored streams of the model tests (core/model/tests/data/*.bin) behind the version byte that their
  storage tests read them with;
- the stored models that corpus_tests writes (MODEL_FUZZ_SEEDS, ShapeBytesTest) for the model target.

Targets not named below take their own tests/data folder as it is (their inputs have no leading byte).

Usage: fuzz_seeds.py ROOT CONTENT FUZZ_BUILD TEST_BUILD OUT
  writes OUT/<target>/ for every target it knows and prints the number of seeds of each.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

ROOT, CONTENT, FUZZ_BUILD, TEST_BUILD, OUT = sys.argv[1:6]
MODEL_DATA = os.path.join(ROOT, 'core/model/tests/data')

# Container type numbers (ZOKFile::Type) by file ending.
CONTAINER_TYPES = {'.ykp': 0, '.ydp': 1, '.ycf': 2, '.ydb': 3, '.ydi': 4, '.ytm': 5, '.ycb': 6, '.ysy': 9}
# zokfile_fuzz: a first byte of 10 (modulo 11) hands the file to the library loader.
LIBRARY_LOADER = 10


def content_files(ending):
    return sorted(glob.glob(os.path.join(CONTENT, '**', '*' + ending), recursive=True))


def body(path):
    """The body of a container, or None when the tool is missing or refuses the file."""
    tool = os.path.join(FUZZ_BUILD, 'bin', 'container_body')
    if not os.access(tool, os.X_OK):
        return None
    ending = os.path.splitext(path)[1]
    env = dict(os.environ, ASAN_OPTIONS='detect_leaks=0', QT_QPA_PLATFORM='offscreen')
    done = subprocess.run([tool, str(CONTAINER_TYPES[ending]), path], capture_output=True, env=env, timeout=120)
    return done.stdout if done.returncode == 0 and done.stdout else None


def data(name):
    with open(os.path.join(MODEL_DATA, name), 'rb') as f:
        return f.read()


class Seeds:
    def __init__(self):
        self.by_target = {}

    def add(self, target, name, first, payload):
        if payload is None:
            return
        prefix = bytes(first) if isinstance(first, (list, tuple)) else bytes([first])
        self.by_target.setdefault(target, []).append((name, prefix + payload))

    def write(self):
        for target, seeds in sorted(self.by_target.items()):
            folder = os.path.join(OUT, target)
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
            for index, (name, payload) in enumerate(seeds):
                safe = ''.join(c if c.isalnum() or c in '-_.' else '_' for c in name)
                with open(os.path.join(folder, '%03d-%s' % (index, safe)), 'wb') as f:
                    f.write(payload)
            print('%-26s %5d seeds' % (target, len(seeds)))


seeds = Seeds()

# The container reader: every container whole, behind its type (and the library data bases once more
# behind the library loader's byte).
for ending, number in CONTAINER_TYPES.items():
    for path in content_files(ending):
        with open(path, 'rb') as f:
            whole = f.read()
        seeds.add('zokfile_fuzz', os.path.basename(path), number, whole)
        if ending == '.ydb':
            seeds.add('zokfile_fuzz', os.path.basename(path) + '-loader', LIBRARY_LOADER, whole)
            # library_data_fuzz: reader 0 with the six high bits 1 is the whole library file.
            seeds.add('library_data_fuzz', os.path.basename(path), 1 << 2, whole)

# library_data_fuzz: the library information (reader 2) and the symbols (reader 3) at the newest block
# version the byte can name (63 -> 105), which reads the heads their bodies carry.
for path in content_files('.ydi'):
    seeds.add('library_data_fuzz', os.path.basename(path), (63 << 2) | 2, body(path))
for path in content_files('.ysy'):
    seeds.add('library_data_fuzz', os.path.basename(path), (63 << 2) | 3, body(path))

# The project reader: 0 -> 105 (streams with heads), 1 -> 17, 2 -> 8, 3 -> 2.
for path in content_files('.ykp'):
    seeds.add('project_fuzz', os.path.relpath(path, CONTENT), 0, body(path))
for name, first in [('project_v101.bin', 0), ('project_v104.bin', 0), ('project_v105.bin', 0),
                    ('project_v106.bin', 0), ('project_v107_blocks.bin', 0), ('project_v17.bin', 1),
                    ('project_v8.bin', 2), ('project_v2.bin', 3)]:
    seeds.add('project_fuzz', name, first, data(name))

# The composition reader: 0 -> 110, 1 -> 105, 2 -> 18, 3 -> 5; bit 2 with library content.
for name, first in [('composition_v104.bin', 0), ('composition_v107.bin', 0), ('composition_v18.bin', 2),
                    ('composition_v5.bin', 3), ('composition_library_v105.bin', 4),
                    ('composition_library_box_v109.bin', 4), ('composition_library_box_v110.bin', 4)]:
    seeds.add('composition_fuzz', name, first, data(name))
for path in content_files('.ycf'):
    seeds.add('composition_fuzz', os.path.relpath(path, CONTENT), 0, body(path))

# The sheet reader: below 0x80 streams with heads; 0x80 + v - 8 the older versions v.
for name, first in [('sheet_v102.bin', 0), ('sheet_v103.bin', 0), ('sheet_v104_edition.bin', 0),
                    ('sheet_v104_no_catalogue.bin', 0)]:
    seeds.add('sheet_fuzz', name, first, data(name))
for version in (8, 9, 14, 16, 19, 24):
    name = 'sheet_v%d.bin' % version
    seeds.add('sheet_fuzz', name, 0x80 + version - 8, data(name))

# The sheet-template readers: 0x80 and the template container itself.
for path in content_files('.ytm'):
    with open(path, 'rb') as f:
        whole = f.read()
    for target in ('sheet_template_fuzz', 'sheet_template_name_fuzz'):
        seeds.add(target, os.path.basename(path), 0x80, whole)

# The price list: the separator (0 ";", 1 ",") with bit 2 for the price list's own path.
for path in sorted(glob.glob(os.path.join(MODEL_DATA, 'pricelist_*.csv'))) + content_files('.csv'):
    with open(path, 'rb') as f:
        text = f.read()
    for first in (4, 5):
        seeds.add('pricelist_fuzz', os.path.basename(path), first, text)

# The model reader: the sound and faulty stored models that the shape tests write.
corpus_tests = os.path.join(TEST_BUILD, 'bin', 'corpus_tests')
if os.access(corpus_tests, os.X_OK):
    with tempfile.TemporaryDirectory() as models:
        env = dict(os.environ, MODEL_FUZZ_SEEDS=models, QT_QPA_PLATFORM='offscreen')
        subprocess.run([corpus_tests, '--gtest_filter=ShapeBytesTest.faultsFoundByFuzzingAsModelFuzzInputs'],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
        for path in sorted(glob.glob(os.path.join(models, '*'))):
            with open(path, 'rb') as f:
                seeds.by_target.setdefault('model_fuzz', []).append((os.path.basename(path), f.read()))
else:
    print('warning: %s is missing (build the tests); model_fuzz runs without the stored models' % corpus_tests,
          file=sys.stderr)

seeds.write()
