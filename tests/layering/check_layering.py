#!/usr/bin/env python3
"""Checks the module arrows of src/ that the compiler cannot see.

The build already refuses an include of a module that a library does not
link. This check adds what it cannot catch:
  - a module's CMakeLists links only along the allowed arrows;
  - a file reaches other modules' headers as "module/Header.h", never
    through "../";
  - the Qt modules that only the small seam libraries may pull in
    (Multimedia, PrintSupport, Charts, Network) appear nowhere else, and the
    widget-free layers include no Widgets header.

Usage: check_layering.py SOURCE_DIR [QT_INCLUDE_DIR]
Prints each violation as "file:line: reason" and exits 1 when there is one.
"""
import os
import re
import sys

# Which modules a module may use (directly); everything else is forbidden.
FEATURE = {"platform", "core", "widgets"}
ALLOWED = {
    "platform": set(),
    "widgets": {"platform"},
    "core": {"platform"},
    "exercise": FEATURE,
    "roster": FEATURE,
    "results": FEATURE,
    "wordlists": FEATURE,
    "sound": {"platform"},
    "printing": {"platform"},
    "chart": {"platform", "core", "widgets"},
    "passwordhash": {"platform"},
    "app": None,  # the wiring: may use every module
}
# The Qt modules each module may include, beyond QtCore.
BASE_QT = {"QtCore"}
QT_ALLOWED = {
    "platform": BASE_QT | {"QtGui"},
    "core": BASE_QT | {"QtGui"},
    "widgets": BASE_QT | {"QtGui", "QtWidgets"},
    "sound": BASE_QT | {"QtMultimedia"},
    "printing": BASE_QT | {"QtGui", "QtPrintSupport"},
    "chart": BASE_QT | {"QtGui", "QtWidgets", "QtCharts"},
    "passwordhash": BASE_QT | {"QtNetwork"},
}
GUI_FEATURE_QT = BASE_QT | {"QtGui", "QtWidgets"}
for name in ("exercise", "roster", "results", "wordlists", "app"):
    QT_ALLOWED[name] = GUI_FEATURE_QT

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LINKS = re.compile(r"scriboline_module\(\s*(\w+)(.*?)\)", re.S)


def qt_module_of(header, qt_include_dir, cache={}):
    """The Qt module folder that holds header, or None for a non-Qt header."""
    if "/" in header:
        top = header.split("/", 1)[0]
        return top if top.startswith("Qt") else None
    if header in cache:
        return cache[header]
    found = None
    if header.startswith("Q") and qt_include_dir:
        for module in sorted(os.listdir(qt_include_dir)):
            if os.path.isfile(os.path.join(qt_include_dir, module, header)):
                found = module
                break
    cache[header] = found
    return found


def check_sources(src, qt_include_dir, problems):
    for module in sorted(os.listdir(src)):
        folder = os.path.join(src, module)
        if not os.path.isdir(folder):
            continue
        if module not in ALLOWED:
            problems.append(f"{folder}: a folder that is no known module (add it to the arrows)")
            continue
        allowed = ALLOWED[module]
        for root, _dirs, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        where = f"{os.path.relpath(path, os.path.dirname(src))}:{number}"
                        kind, header = m.groups()
                        if kind == '"':
                            if ".." in header.split("/"):
                                problems.append(f'{where}: "{header}" climbs out of its folder')
                                continue
                            if "/" not in header:
                                if not os.path.exists(os.path.join(root, header)):
                                    problems.append(f'{where}: "{header}" is not a file of this folder')
                                continue
                            other = header.split("/", 1)[0]
                            if other == module:
                                continue
                            if other not in ALLOWED:
                                problems.append(f'{where}: "{header}" names no module')
                            elif allowed is not None and other not in allowed:
                                problems.append(f'{where}: {module} may not use {other} ("{header}")')
                        else:
                            qt = qt_module_of(header, qt_include_dir)
                            if qt and qt not in QT_ALLOWED[module]:
                                problems.append(f"{where}: {module} may not include {qt} (<{header}>)")


def check_links(src, problems):
    for module in sorted(ALLOWED):
        path = os.path.join(src, module, "CMakeLists.txt")
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for name, body in LINKS.findall(text):
            if name != module:
                problems.append(f"{path}: declares module {name} in the folder of {module}")
            allowed = ALLOWED[module]
            links = re.search(r"\bLINKS\b(.*)", body, re.S)
            for target in re.findall(r"\bscriboline_(\w+)", links.group(1) if links else ""):
                if target == module or target not in ALLOWED:
                    continue
                if allowed is not None and target not in allowed:
                    problems.append(f"{path}: {module} links {target}, against the arrows")


def main():
    src = sys.argv[1]
    qt_include_dir = sys.argv[2] if len(sys.argv) > 2 else ""
    problems = []
    check_sources(src, qt_include_dir, problems)
    check_links(src, problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
