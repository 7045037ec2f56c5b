#!/usr/bin/env python3
"""Prints the phases of scripts/test.sh and the GoogleTest totals of its run.

Usage: phase_times.py <phase file> <folder of GoogleTest XML reports> [<exit status of ctest>]

The phase file has lines "<phase> <seconds>" and one "ninja_log <path> <first line>" line; the build's
compile and link figures are read from the Ninja log lines this run added: the summed time of the
steps (CPU-like seconds) and the wall time during which at least one such step ran.
"""
import pathlib
import sys
import xml.etree.ElementTree as ET


def union_length(intervals):
    total, end = 0, None
    for a, b in sorted(intervals):
        if end is None or a > end:
            total += b - a
            end = b
        elif b > end:
            total += b - end
            end = b
    return total


def ninja_steps(path, first_line):
    kinds = {"compile": [], "link": []}
    with open(path, encoding="utf-8", errors="replace") as log:
        for number, line in enumerate(log, 1):
            if number <= first_line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < 4:
                continue
            start, end, output = int(fields[0]), int(fields[1]), fields[3]
            if output.endswith((".o", ".gch")):
                kinds["compile"].append((start / 1000.0, end / 1000.0))
            elif output.endswith((".so", ".a")) or "/bin/" in output or output.startswith("bin/"):
                kinds["link"].append((start / 1000.0, end / 1000.0))
    return kinds


def gtest_totals(folder):
    tests = failures = errors = skipped = 0
    for report in pathlib.Path(folder).rglob("*.xml"):
        try:
            root = ET.parse(report).getroot()
        except ET.ParseError:
            continue
        for case in root.iter("testcase"):
            tests += 1
            if case.find("failure") is not None:
                failures += 1
            elif case.find("error") is not None:
                errors += 1
            elif case.get("result") == "skipped" or case.find("skipped") is not None:
                skipped += 1
    return tests, failures + errors, skipped


def main():
    phases, results = sys.argv[1], sys.argv[2]
    print("\nPhase times")
    for line in open(phases, encoding="utf-8"):
        fields = line.split()
        if fields[0] == "ninja_log":
            steps = ninja_steps(fields[1], int(fields[2]))
            for kind in ("compile", "link"):
                spans = steps[kind]
                if spans:
                    print(f"  {kind:9} {len(spans):5} steps, {sum(b - a for a, b in spans):8.0f} s summed, "
                          f"{union_length(spans):6.0f} s wall")
        else:
            print(f"  {fields[0]:9} {int(fields[1]):6} s")
    tests, failed, skipped = gtest_totals(results)
    ctest_failed = len(sys.argv) > 3 and sys.argv[3] != "0"
    if ctest_failed and not failed:
        # A process that crashed or timed out wrote no report: no count here may say that nothing failed.
        print(f"GoogleTest: {tests} cases reported, but a test process ended without its report (see ctest above)")
    elif tests:
        print(f"GoogleTest: {tests - failed - skipped} passed, {failed} failed, {skipped} skipped")


if __name__ == "__main__":
    main()
