#!/usr/bin/env python3
"""The two zip files published beside the installer.

portable: the program folder as it runs from anywhere, with its licences.
relink-kit: the program's own object files and the exact command that linked
them with Qt, written as a script that takes another Qt's prefix: what the
LGPL asks of a program linked statically with Qt, so that its user can put a
Qt of their own in its place.

Usage: archives.py portable OUTPUT.zip FOLDER-NAME FILE...
       archives.py relink-kit OUTPUT.zip BUILD-DIR QT-PREFIX NINJA TARGET NOTICES-DIR"""

import os
import re
import shlex
import subprocess
import sys
import zipfile

# Every entry carries the same time, so that one build gives one archive.
STAMP = (2026, 1, 1, 0, 0, 0)


def write_zip(output, entries):
    """entries: (name in the archive, bytes, executable?)"""
    with zipfile.ZipFile(output + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name, data, executable in sorted(entries):
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = (0o755 if executable else 0o644) << 16
            archive.writestr(info, data)
    os.replace(output + ".part", output)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def portable(output, folder, files):
    write_zip(output, [(f"{folder}/{os.path.basename(path)}", read(path), False) for path in files])


def link_command(build_dir, ninja, target):
    """The last command that makes TARGET: its link, without what runs after."""
    commands = subprocess.run([ninja, "-C", build_dir, "-t", "commands", target], check=True,
                              capture_output=True, text=True).stdout.strip().splitlines()
    for part in commands[-1].split(" && "):
        words = shlex.split(part)
        if "-o" in words and words[words.index("-o") + 1] == target:
            return words
    raise SystemExit(f"archives.py: no link command for {target} in {build_dir}")


RELINK_README = """Relinking {target} with a Qt of your own

{target} is linked statically with Qt {qt_version}. This kit holds the
program's own object files (objects/) and the command that linked them
(relink.sh), so that you can link the program with a modified Qt, as the
GNU Lesser General Public License version 3 allows you to.

You need:
- the mingw-w64 cross compiler for 64-bit Windows in its posix thread model
  (Debian 12: g++-mingw-w64-x86-64-posix), or any compiler that links
  objects of GCC 12 for that target;
- a static Qt {qt_version} for Windows, configured with the features listed
  in qt-configure-options.txt, installed under a prefix.

Then, from any folder:

    sh relink.sh QT-PREFIX [OUTPUT.exe]

writes OUTPUT.exe (by default {target} in the current folder). CXX chooses
another compiler driver. The licences of everything linked in are in
THIRD-PARTY-NOTICES.txt; the program's own terms, in LICENSE.txt, permit
this and the reverse engineering needed to debug such a change.
"""


def relink_kit(output, build_dir, qt_prefix, ninja, target, notices_dir):
    build_dir = os.path.abspath(build_dir)
    qt_prefix = os.path.normpath(os.path.abspath(qt_prefix))
    words = link_command(build_dir, ninja, target)
    objects = {}
    line = ['"${CXX:-%s}"' % os.path.basename(words[0])]
    skip = False
    for word in words[1:]:
        if skip:
            skip = False
            line.append('"$out"')
            continue
        if word == "-o":
            skip = True
            line.append(word)
            continue
        # The map and the import library are the build's by-products.
        if word.startswith(("-Wl,-Map=", "-Wl,--out-implib,")):
            continue
        # A path, alone or after -L or a linker option's "=".
        lead, path = re.match(r"(-L|-Wl,[^=]*=)?(.*)", word).groups("")
        absolute = os.path.normpath(os.path.join(build_dir, path)) if path and not path.startswith("-") else None
        if absolute and absolute.startswith(qt_prefix + os.sep):
            line.append((shlex.quote(lead) if lead else "") + '"$qt"/' + shlex.quote(os.path.relpath(absolute, qt_prefix)))
        elif absolute and absolute.startswith(build_dir + os.sep) and os.path.isfile(absolute):
            # A static link names a library again where a later one needs it.
            name = "objects/" + os.path.relpath(absolute, build_dir)
            objects.setdefault(name, absolute)
            line.append('"$kit"/' + shlex.quote(name))
        else:
            line.append(shlex.quote(word))
    entries = [(name, read(path), False) for name, path in objects.items()]
    script = f"""#!/bin/sh
# Links {target} again from this kit's objects with the static Qt for
# Windows under QT-PREFIX. Usage: sh relink.sh QT-PREFIX [OUTPUT.exe]
set -eu
if [ $# -lt 1 ]; then
    echo "usage: sh relink.sh QT-PREFIX [OUTPUT.exe]" >&2
    exit 2
fi
qt=$(cd "$1" && pwd)
out=${{2:-{target}}}
case $out in /*) ;; *) out=$(pwd)/$out ;; esac
kit=$(cd "$(dirname "$0")" && pwd)
cd "$kit"
{" ".join(line)}
"""
    entries.append(("relink.sh", script.encode(), True))
    version_file = os.path.join(qt_prefix, "kz", "version")
    qt_version = read(version_file).decode().strip().split("+")[0] if os.path.exists(version_file) else "6"
    entries.append(("README.txt", RELINK_README.format(target=target, qt_version=qt_version)
                    .replace("\n", "\r\n").encode(), False))
    options = os.path.join(qt_prefix, "kz", "configure-options.txt")
    if os.path.exists(options):
        entries.append(("qt-configure-options.txt", read(options), False))
    for name in ("LICENSE.txt", "THIRD-PARTY-NOTICES.txt"):
        entries.append((name, read(os.path.join(notices_dir, name)), False))
    folder = os.path.splitext(os.path.basename(output))[0]
    write_zip(output, [(f"{folder}/{name}", data, executable) for name, data, executable in entries])


def main():
    command, output, *rest = sys.argv[1:]
    if command == "portable":
        portable(output, rest[0], rest[1:])
    elif command == "relink-kit":
        relink_kit(output, *rest)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
