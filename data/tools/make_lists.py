#!/usr/bin/env python3
"""Rebuild data/Fichier1.txt .. Fichier10.txt from the UTF-8 sources in src/.

The program reads its lists as Windows-1252 text with CR LF line ends, which is
awkward to edit and to review in a diff, so the lists are kept as UTF-8 here
and converted. Run it from anywhere: python3 data/tools/make_lists.py
"""
import pathlib
import sys

# Line count of each level's file; the program reads exactly this many lines.
LINE_COUNTS = {1: 50, 2: 148, 3: 193, 4: 138, 5: 190, 6: 44, 7: 126, 8: 250, 9: 150, 10: 96}

TOOLS = pathlib.Path(__file__).resolve().parent
DATA = TOOLS.parent


def main():
    ok = True
    for level, count in LINE_COUNTS.items():
        source = TOOLS / "src" / f"level{level}.txt"
        items = source.read_text(encoding="utf-8").splitlines()
        if len(items) != count:
            print(f"{source.name}: {len(items)} lines, {count} expected", file=sys.stderr)
            ok = False
            continue
        data = "".join(item + "\r\n" for item in items).encode("cp1252")
        (DATA / f"Fichier{level}.txt").write_bytes(data)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
