#!/usr/bin/env python3
"""Reads back the table export_for_python exported, as a spreadsheet user's
script would (csv module, utf-8-sig, ";"), and compares it with the class's
result files read independently of the program."""

import csv
import os
import re
import sys

folder = sys.argv[1]
table = os.path.join(folder, "export.csv")

raw = open(table, "rb").read()
assert raw.startswith(b"\xef\xbb\xbf"), "no UTF-8 byte order mark"
assert raw.count(b"\n") == raw.count(b"\r\n"), "a line end is not CR LF"

with open(table, encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f, delimiter=";"))
assert rows[0] == ["Classe", "Élève", "Niveau", "Score", "Date"], rows[0]


def lines(name):
    with open(os.path.join(folder, name), encoding="cp1252", newline="") as f:
        return f.read().split("\r\n")[:-1]


result_line = re.compile(r"^   (\d{1,2}) {8,9}(\d{1,3}) {9}(\d\d)/(\d\d)/(\d{4})$")
expected = []
skipped = 0
for pupil in lines("ELEVESCM1.txt"):
    if not os.path.exists(os.path.join(folder, pupil + ".txt")):
        continue
    for line in lines(pupil + ".txt"):
        m = result_line.match(line)
        if not m:
            skipped += 1
            continue
        level, score, day, month, year = m.groups()
        expected.append(["CM1", pupil, str(int(level)), str(int(score)), f"{year}-{month}-{day}"])

assert skipped == 1, skipped
assert len(expected) == 7, expected
if rows[1:] != expected:
    print("exported:", rows[1:], file=sys.stderr)
    print("expected:", expected, file=sys.stderr)
    sys.exit(1)
print(f"{len(expected)} rows read back as the result files say")
