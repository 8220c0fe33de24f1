#!/usr/bin/env python3
"""Every design name written in src/ has its row in docs/glossary.md.

A design name is a string literal shaped like the design's control names
(frm…, cmd…, lbl…, txt…, lst…, mnu…, tbl…, cht…, Label…, Shape…, Timer…,
Combo1…, ProgressBar…, Mot(…)). A name built with "%1" is looked up with 1.

Usage: check_glossary.py SOURCE_DIR
"""
import os
import re
import sys

DESIGN_NAME = re.compile(
    r'"((?:frm|cmd|lbl|txt|lst|mnu|tbl|cht)[A-ZÀ-Ý][\wÀ-ÿ%]*|'
    r'(?:Label|Shape|Timer|ProgressBar)\d+|Combo1(?:Texte|Liste)?|Mot\(%1\)|cmd%1)"')


def main():
    root = sys.argv[1]
    with open(os.path.join(root, "docs", "glossary.md"), encoding="utf-8") as f:
        glossary = f.read()
    missing = []
    for folder, _dirs, files in os.walk(os.path.join(root, "src")):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    for design in DESIGN_NAME.findall(line):
                        wanted = design.replace("%1", "1")
                        if f"`{wanted}`" not in glossary and f"{wanted}`" not in glossary:
                            missing.append(f"{os.path.relpath(path, root)}:{number}: {design}")
    for line in missing:
        print(f"{line} has no row in docs/glossary.md")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
