#!/usr/bin/env python3
"""Rebuild data/Fichier<N>.txt from the UTF-8 sources src/level<N>.txt.

The program reads its lists as Windows-1252 text with CR LF line ends, which is
awkward to edit and to review in a diff, so the lists are kept as UTF-8 here
and converted. How many lines each level's list must hold is a fact of the
level table (src/core/LevelTable.cpp); the test tst_shippedlists checks the
converted lists against it. Run it from anywhere: python3 data/tools/make_lists.py
"""
import pathlib
import re
import sys

TOOLS = pathlib.Path(__file__).resolve().parent
DATA = TOOLS.parent


def main():
    sources = sorted(TOOLS.glob("src/level*.txt"))
    if not sources:
        print("no src/level<N>.txt found", file=sys.stderr)
        return 1
    for source in sources:
        level = re.fullmatch(r"level(\d+)\.txt", source.name).group(1)
        items = source.read_text(encoding="utf-8").splitlines()
        data = "".join(item + "\r\n" for item in items).encode("cp1252")
        (DATA / f"Fichier{level}.txt").write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
