#!/usr/bin/env python3
"""The licences a Windows build must carry, derived from what was linked.

The linker's map names every archive member and object that went into the
program. Qt's members are traced back, through the dependencies Qt's own
build recorded (kz/object-deps.txt, kept by scripts/windows-qt.sh), to the
files they were made from; each file's nearest qt_attribution.json names
the component and its licence. The toolchain's libraries are traced to the
Debian package that installed them, whose copyright file is their notice.

Usage: notices.py MAP QT-PREFIX COPYRIGHT OUTPUT-FOLDER
writes LICENSE.txt (the program's own terms) and THIRD-PARTY-NOTICES.txt."""

import json
import os
import re
import subprocess
import sys

MEMBER = re.compile(r"^(?:LOAD )?(/\S+?\.(?:a|o|obj))(?:\(([^)\s]+)\))?\s*$")
# Qt's own licence, and the GPL it adds to, as Qt's source names them.
QT_LICENCES = ("LICENSES/LGPL-3.0-only.txt", "LICENSES/GPL-3.0-only.txt")


def linked_inputs(map_path):
    """(path, member) of every object that went into the link: member is
    None for an object given on the link line."""
    inputs = set()
    with open(map_path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            match = MEMBER.match(line.strip())
            if match:
                inputs.add((os.path.normpath(match.group(1)), match.group(2)))
    return inputs


def object_deps(qt_prefix):
    """Qt's objects, by file name: [(object path, [files it was made from])]."""
    objects = {}
    current = None
    with open(os.path.join(qt_prefix, "kz", "object-deps.txt"), encoding="utf-8") as lines:
        for line in lines:
            if not line.strip():
                continue
            if not line[0].isspace():
                path = line.split(":", 1)[0]
                current = []
                objects.setdefault(os.path.basename(path), []).append((path, current))
            elif current is not None:
                current.append(os.path.normpath(line.strip()))
    return objects


def sources_of(qt_prefix, inputs):
    """Every file (relative to Qt's source or build tree) that went into the
    Qt objects linked."""
    objects = object_deps(qt_prefix)
    files = set()
    for path, member in inputs:
        name = member or os.path.basename(path)
        candidates = objects.get(name, [])
        # An archive libQt6Core.a holds the objects of target Core: prefer
        # those where a name is made in several targets.
        target = re.sub(r"^lib(Qt6)?|\.a$", "", os.path.basename(path)) if member else None
        preferred = [deps for obj, deps in candidates if target and f"/{target}.dir/" in "/" + obj]
        for deps in preferred or [deps for _, deps in candidates]:
            files.update(deps)
    return files


def attributions(qt_prefix):
    """Folders (relative to Qt's source) that hold a qt_attribution.json."""
    root = os.path.join(qt_prefix, "kz", "attribution")
    found = set()
    for folder, _, names in os.walk(root):
        if "qt_attribution.json" in names:
            found.add(os.path.normpath(os.path.relpath(folder, root)))
    return found


def attribution_of(path, folders):
    """The nearest folder above a file of Qt's that holds an attribution;
    None for the system's headers, which are absolute."""
    if os.path.isabs(path):
        return None
    folder = os.path.dirname(path)
    while folder:
        if folder in folders:
            return folder
        folder = os.path.dirname(folder)
    return None


def components(qt_prefix, inputs):
    """The attribution folders of the Qt code linked in."""
    folders = attributions(qt_prefix)
    qt_inputs = [(p, m) for p, m in inputs if p.startswith(os.path.normpath(qt_prefix) + os.sep)]
    found = set()
    for path in sources_of(qt_prefix, qt_inputs):
        folder = attribution_of(path, folders)
        if folder:
            found.add(folder)
    return sorted(found)


def toolchain_packages(qt_prefix, build_dir, inputs):
    """Debian packages whose libraries or start-up objects were linked in."""
    paths = sorted({p for p, _ in inputs
                    if not p.startswith(os.path.normpath(qt_prefix) + os.sep)
                    and not p.startswith(os.path.normpath(build_dir) + os.sep)})
    packages = set()
    for path in paths:
        for candidate in dict.fromkeys((path, os.path.realpath(path))):
            result = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True, text=True)
            if result.returncode == 0:
                packages.add(result.stdout.split(":", 1)[0].strip())
                break
        else:
            raise SystemExit(f"notices.py: no Debian package owns {path}, so its licence is unknown")
    return sorted(packages)


def entries(qt_prefix, folder):
    with open(os.path.join(qt_prefix, "kz", "attribution", folder, "qt_attribution.json"), encoding="utf-8") as f:
        # Some of them carry raw tabs inside strings.
        data = json.load(f, strict=False)
    return data if isinstance(data, list) else [data]


def licence_text(qt_prefix, folder, entry):
    texts = []
    for name in re.split(r"\s*,\s*", entry.get("LicenseFile", "") or ""):
        if not name:
            continue
        path = os.path.normpath(os.path.join(qt_prefix, "kz", "attribution", folder, name))
        if not os.path.isfile(path):
            raise SystemExit(f"notices.py: {folder}/qt_attribution.json names {name}, which is missing")
        with open(path, encoding="utf-8", errors="replace") as f:
            texts.append(f.read().strip())
    return "\n\n".join(texts)


def own_licence(copyright_path):
    """The program's own terms: the LicenseRef-proprietary paragraph of the
    Debian copyright file, as plain text."""
    with open(copyright_path, encoding="utf-8") as f:
        paragraphs = f.read().split("\n\n")
    for paragraph in paragraphs:
        if paragraph.startswith("License: LicenseRef-proprietary"):
            body = paragraph.split("\n")[1:]
            return "\n".join("" if line == " ." else line[1:] for line in body) + "\n"
    raise SystemExit("notices.py: the copyright file has no LicenseRef-proprietary paragraph")


def rule(title):
    return f"\n{'=' * 78}\n{title}\n{'=' * 78}\n\n"


def notices(qt_prefix, build_dir, inputs):
    kept = os.path.join(qt_prefix, "kz")
    with open(os.path.join(kept, "version"), encoding="utf-8") as f:
        version = f.read().strip()
    sources = sorted(os.listdir(os.path.join(kept, "source")))
    text = ["This program is linked with the Qt toolkit and with the libraries of the\n"
            "GNU compiler for Windows. Their terms follow; they keep every right they\n"
            "grant you. Qt is linked statically: the relink kit published beside this\n"
            "program holds its object files and the command that links them, so that\n"
            "you can link it with a Qt of your own.\n"]
    text.append(rule(f"Qt {version.split('+')[0]} (Debian's qt6-base {version})"))
    text.append("Qt is licensed under the GNU Lesser General Public License version 3,\n"
                "below together with the GNU General Public License version 3 that it\n"
                "adds to. Its complete source, as built for this program, is Debian's\n"
                f"source package, published beside this program: {', '.join(sources)}.\n")
    attribution = os.path.join(kept, "attribution")
    for name in QT_LICENCES + ("copyright",):
        with open(os.path.join(attribution, name), encoding="utf-8") as f:
            title = "Qt's copyright holders (Debian's copyright file)" if name == "copyright" else f"Qt: {name}"
            text.append(rule(title) + f.read().strip() + "\n")
    for folder in components(qt_prefix, inputs):
        for entry in entries(qt_prefix, folder):
            title = entry.get("Name", folder)
            header = [f"{title} {entry.get('Version', '')}".rstrip(), f"Part of Qt: {folder}"]
            for key in ("Copyright", "License"):
                if entry.get(key):
                    header.append(f"{key}: {entry[key].strip()}")
            text.append(rule(title) + "\n".join(header) + "\n\n" + licence_text(qt_prefix, folder, entry) + "\n")
    for package in toolchain_packages(qt_prefix, build_dir, inputs):
        with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8", errors="replace") as f:
            text.append(rule(f"{package} (Debian's copyright file)") + f.read().strip() + "\n")
    return "".join(text)


def main():
    map_path, qt_prefix, copyright_path, output = sys.argv[1:5]
    inputs = linked_inputs(map_path)
    build_dir = os.path.dirname(os.path.abspath(map_path))
    os.makedirs(output, exist_ok=True)
    with open(os.path.join(output, "THIRD-PARTY-NOTICES.txt"), "w", encoding="utf-8", newline="\r\n") as f:
        f.write(notices(qt_prefix, build_dir, inputs))
    with open(os.path.join(output, "LICENSE.txt"), "w", encoding="utf-8", newline="\r\n") as f:
        f.write(own_licence(copyright_path))


if __name__ == "__main__":
    main()
