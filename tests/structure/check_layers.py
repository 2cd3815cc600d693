#!/usr/bin/env python3
"""Checks the layering of the sources: each folder includes only from the
folders below it, no header includes a file that includes it back, and the
folders that link Qt Core alone name no type of Qt's GUI libraries (an
interface that needs a widget or a text document belongs to the GUI's level).
Also that each function a platform seam's header declares is defined for
every platform, since each build compiles one platform's files alone.

The build already refuses an include across layers in the wrong direction
(each library exports its folder only to those that link it); this also
catches a relative include ("../app/Program.h") and cycles inside a folder.
"""
import glob
import os
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
# What each folder may include from, besides itself.
ALLOWED = {
    "core": set(),
    "lifepath": set(),
    "web": {"core"},
    "print": {"core"},
    "ui": {"core", "lifepath", "web", "print"},
    "app": {"core", "lifepath", "web", "print", "ui"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# The folders whose libraries link Qt Core and nothing of the GUI.
CORE_ONLY = {"core", "lifepath", "web"}
QT_NAME = re.compile(r"\bQ[A-Z]\w+")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def qt_classes(module):
    """The class names Qt's headers of the module offer, by their header files."""
    names = set()
    for folder in glob.glob(f"/usr/include/*/qt6/{module}") + glob.glob(f"/usr/include/qt6/{module}"):
        names.update(name for name in os.listdir(folder) if re.fullmatch(r"Q[A-Z]\w+", name))
    return names


GUI_CLASSES = (qt_classes("QtGui") | qt_classes("QtWidgets") | qt_classes("QtPrintSupport")) - qt_classes("QtCore")
if not GUI_CLASSES:
    sys.exit("Qt's GUI headers were not found: qt6-base-dev brings them")

# Headers are included by file name alone, so each is known by its name;
# sources (a platform's file of a seam shares its name with the other
# platform's) by their path.
files = {}
for folder in ALLOWED:
    for path in sorted((ROOT / folder).rglob("*.[ch]*")):
        if path.suffix in (".h", ".cpp"):
            key = path.name if path.suffix == ".h" else str(path.relative_to(ROOT))
            files[key] = (folder, path)

problems = []
graph = {}
for name, (folder, path) in files.items():
    graph[name] = []
    text = path.read_text(encoding="utf-8")
    if folder in CORE_ONLY:
        for gui in sorted(set(QT_NAME.findall(COMMENT.sub("", text))) & GUI_CLASSES):
            problems.append(f"{path.relative_to(ROOT)}: names {gui}, a GUI type, in a layer of Qt Core alone")
    for included in INCLUDE.findall(text):
        target = pathlib.PurePosixPath(included).name
        if included != target:
            problems.append(f"{folder}/{name}: includes by path: {included}")
        if target not in files:
            continue  # generated or not ours
        target_folder = files[target][0]
        if target_folder != folder and target_folder not in ALLOWED[folder]:
            problems.append(f"{folder}/{name}: includes {target_folder}/{target}, a layer above it")
        graph[name].append(target)

# Depth-first search for a cycle through the include graph.
state = {}


def visit(node, trail):
    state[node] = "open"
    for nxt in graph[node]:
        if state.get(nxt) == "open":
            problems.append("include cycle: " + " -> ".join(trail[trail.index(nxt):] + [nxt]))
        elif nxt not in state:
            visit(nxt, trail + [nxt])
    state[node] = "done"


for node in graph:
    if node not in state:
        visit(node, [node])


def platform_blocks(text):
    """The bodies of the namespace Platform blocks in a file, comments removed."""
    text = COMMENT.sub("", text)
    blocks = []
    for start in re.finditer(r"\bnamespace\s+Platform\s*\{", text):
        depth, at = 1, start.end()
        while depth and at < len(text):
            depth += {"{": 1, "}": -1}.get(text[at], 0)
            at += 1
        blocks.append(text[start.end() : at - 1])
    return blocks


# Each seam's header beside the platforms' folders, Platform<Seam>.h,
# declares its functions in namespace Platform; both platforms' folders must
# define every one of them. (What both share, such as DesktopServices.h, is
# defined once beside the headers.)
PLATFORM = ROOT / "app" / "platform"
PLATFORMS = ("linux", "windows")
DECLARED = re.compile(r"\b(\w+)\s*\([^;{}]*\)\s*;")
definitions = {}
for platform in PLATFORMS:
    blocks = []
    for path in sorted((PLATFORM / platform).rglob("*.cpp")):
        blocks += platform_blocks(path.read_text(encoding="utf-8"))
    definitions[platform] = "\n".join(blocks)
seams = 0
for header in sorted(PLATFORM.glob("Platform*.h")):
    declared = []
    for block in platform_blocks(header.read_text(encoding="utf-8")):
        declared += DECLARED.findall(block)
    seams += bool(declared)
    for name in declared:
        defined = re.compile(rf"\b{name}\s*\([^;{{}}]*\)\s*(?:const\s*)?\{{")
        for platform in PLATFORMS:
            if not defined.search(definitions[platform]):
                problems.append(
                    f"seam {header.stem.removeprefix('Platform')}: Platform::{name}, declared in"
                    f" {header.relative_to(ROOT)}, is not defined in app/platform/{platform}/"
                )
if not seams:
    problems.append(f"{PLATFORM.relative_to(ROOT)}: no Platform<Seam>.h declares a function in namespace Platform")

for problem in problems:
    print(problem)
print(f"{len(files)} files checked, {len(problems)} problems")
sys.exit(1 if problems else 0)
