#!/usr/bin/env python3
"""Reads a CSV file with Python's csv module and prints its rows as JSON (used by the table tests)."""
import csv
import json
import sys

path, delimiter = sys.argv[1], sys.argv[2]
with open(path, newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f, delimiter=delimiter))
print(json.dumps(rows))
