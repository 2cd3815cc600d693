#!/usr/bin/env python3
"""Checks the layering of the sources: each folder includes only from the
folders below it, and no header includes a file that includes it back.

The build already refuses an include across layers in the wrong direction
(each library exports its folder only to those that link it); this also
catches a relative include ("../app/Program.h") and cycles inside a folder.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
# What each folder may include from, besides itself.
ALLOWED = {
    "core": set(),
    "lifepath": set(),
    "web": {"core"},
    "ui": {"core", "lifepath", "web"},
    "app": {"core", "lifepath", "web", "ui"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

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
    for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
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

for problem in problems:
    print(problem)
print(f"{len(files)} files checked, {len(problems)} problems")
sys.exit(1 if problems else 0)
