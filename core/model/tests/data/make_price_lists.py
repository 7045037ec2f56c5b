#!/usr/bin/env python3
"""Writes the CSV price lists of the price-list tests.

pricelist_minimal.csv and pricelist_all.csv come from Python's csv module (";" separator, CRLF line
ends, minimal and full quoting); pricelist_libreoffice.csv has the form a spreadsheet's "save as
CSV" gives with "quote all text cells": UTF-8 with a byte-order mark, text cells quoted, numbers bare.

Run from this folder: python3 make_price_lists.py
"""
import csv

HEADER = ["Kod", "Nazwa", "Cena", "Waluta"]
ROWS = [
    ["K;1", "Kod ze średnikiem", "12,50", "PLN"],
    ['Q"2', 'Cytat "w" nazwie', "3.75", "EUR"],
    ["M-3", "Opis\nw dwóch liniach", "1.234,50", "PLN"],
    ["S301-B16", "Wyłącznik nadprądowy B16", "18,90", "PLN"],
    ["EMPTY", "", "", ""],
    ["S301-B16", "Drugi wiersz tego kodu", "99,00", "USD"],
]

for name, quoting in (("pricelist_minimal.csv", csv.QUOTE_MINIMAL), ("pricelist_all.csv", csv.QUOTE_ALL)):
    with open(name, "w", newline="", encoding="utf-8") as f:
        writer = csv.writer(f, delimiter=";", quoting=quoting)
        writer.writerow(HEADER)
        writer.writerows(ROWS)


def cell(value):
    try:
        float(value)
        return value
    except ValueError:
        return '"' + value.replace('"', '""') + '"'


with open("pricelist_libreoffice.csv", "w", newline="", encoding="utf-8-sig") as f:
    f.write(";".join(cell(v) for v in ["Kod", "Cena", "Waluta", "Ilość"]) + "\n")
    for row in (["X-7", "7,25", "EUR", "10"], ["Y-8", "abc", "PLN", "1"], ["Z-9", "0.5", "", "2"]):
        f.write(";".join(cell(v) for v in row) + "\n")
