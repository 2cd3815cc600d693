#!/usr/bin/env python3
"""Runs clang-tidy (checks in .clang-tidy) and clazy (checks below) over the
program's own sources in a build's compile_commands.json, and fails on any
finding in the program's own files. Findings in Qt's and the system's headers
and in moc and rcc output are not the program's and are left out.

A cross build's database (--cross, the Windows build's) is read for the
compiler's target, with the compiler's own C++ and C library headers;
--platform windows takes only the sources that build alone compiles, those in
folders named windows (the rest are analysed in the Linux build).

Usage: static_analysis.py SOURCE_DIR BUILD_DIR [--tests] [--jobs N]
                          [--findings FILE] [--tools clang-tidy,clazy]
                          [--cross] [--platform NAME]
"""
import argparse
import collections
import concurrent.futures
import json
import os
import pathlib
import re
import resource
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM_FOLDERS = ["core", "lifepath", "web", "print", "ui", "app"]

# clazy: levels 0 to 2, which its authors mean for any Qt code (level 2 may
# misjudge now and then; on this code it finds nothing false), and those
# manual checks that find real faults or waste here without asking for
# another style.
CLAZY_CHECKS = ",".join([
    "level2",
    "no-qstring-ref",            # Qt 5's: its remedy, midRef(), is gone in Qt 6
    "assert-with-side-effects",  # the release build loses the side effect
    "container-inside-loop",     # a container made anew in every iteration
    "detaching-member",          # a member container copied on write for nothing
    "heap-allocated-small-trivial-type",
    "isempty-vs-count",
    "qhash-with-char-pointer-key",
    "qstring-varargs",           # a QString passed through "..."
    "raw-environment-function",  # getenv/setenv race Qt's own environment calls
    "signal-with-return-value",
    "tr-non-literal",            # lupdate cannot see the text
    "use-arrow-operator-instead-of-data",
])
# Manual checks left off: unneeded-cast (it flags the casts that give a
# braced list of widgets its one type), reserve-candidates and
# qrequiredresult-candidates (suggestions for hot loops and for libraries),
# use-chrono-in-qtimer (a style), qt-keywords (QT_NO_KEYWORDS already makes
# the compiler refuse them), qt4-* and qt6-* (porting aids: the code is Qt 6's
# already, and QLatin1String is still Qt 6's), ifndef-define-typo (#pragma
# once), jni-signatures, thread-with-slots, qproperty-type-mismatch,
# unexpected-flag-enumerator-value, qvariant-template-instantiation (nothing of
# theirs in the code).

DIAGNOSTIC = re.compile(
    r"^(?P<file>/[^:\n]+):(?P<line>\d+):(?P<col>\d+): (?P<severity>warning|error): "
    r"(?P<message>.*?)(?: \[(?P<check>[^\]]+)\])?$", re.M)


def find_tool(*names):
    for name in names:
        path = shutil.which(name)
        if path:
            return path
    sys.exit(f"{names[0]} missing: run scripts/install-deps.sh test")


def llvm_major(tool):
    """The LLVM version a clang tool is built from: 14 on Debian 12, 19 on 13."""
    found = re.search(r"version (\d+)\.", subprocess.run([tool, "--version"], stdout=subprocess.PIPE,
                                                       text=True, check=True).stdout)
    return found.group(1) if found else ""


def clang_refuses(clang, flag, target):
    """Whether clang rejects or ignores a flag that the compile command
    carries for GCC: tools built on clang would fail or warn on it."""
    result = subprocess.run(
        [clang, *target[:1], "-fsyntax-only", "-Werror=unknown-warning-option",
         "-Werror=ignored-optimization-argument", "-Werror=unused-command-line-argument", flag, "-x", "c++",
         os.devnull],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return result.returncode != 0


def cross_arguments(compiler, clang):
    """What clang needs to read a cross compiler's sources as it does: its
    target, and its header folders in its order, where clang's own builtin
    headers take the place of GCC's. Clang 14 does not find Debian 12's
    mingw-w64 GCC (versioned 12-posix) by itself."""
    def output(*arguments):
        return subprocess.run([compiler, *arguments], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, check=True).stdout

    verbose = output("-E", "-x", "c++", "-", "-v")
    folders = verbose.split("#include <...> search starts here:\n", 1)[1].split("End of search list.", 1)[0]
    builtin = os.path.realpath(output("-print-file-name=include").strip())
    resource = subprocess.run([clang, "-print-resource-dir"], stdout=subprocess.PIPE, text=True,
                              check=True).stdout.strip()
    arguments = ["--target=" + output("-dumpmachine").strip(), "-nostdinc"]
    for folder in (line.strip() for line in folders.splitlines()):
        if os.path.realpath(folder) in (builtin, builtin + "-fixed"):
            folder = resource + "/include"
            if folder in arguments:
                continue
        arguments += ["-isystem", folder]
    return arguments


def clang_database(entries, clang, folder, cross):
    """Writes the entries, less GCC's own flags, as a database to folder;
    a cross compiler's with its target and headers."""
    verdicts = {}
    written = []
    targets = {}
    for entry in entries:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        compiler = arguments[0]
        if cross and compiler not in targets:
            targets[compiler] = cross_arguments(compiler, clang)
        target = targets.get(compiler, [])
        kept = [compiler]
        for argument in arguments[1:]:
            if re.match(r"-[fmW]", argument):
                if argument not in verdicts:
                    verdicts[argument] = clang_refuses(clang, argument, target)
                if verdicts[argument]:
                    continue
            kept.append(argument)
        # After the command's own -isystem folders, as the compiler searches
        # its own after them.
        written.append({"directory": entry["directory"], "file": entry["file"], "arguments": kept + target})
    (folder / "compile_commands.json").write_text(json.dumps(written, indent=1))
    return sorted(flag for flag, refused in verdicts.items() if refused)


def run(tool, command, file):
    started = time.monotonic()
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return tool, file, result.returncode, result.stdout, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source_dir", type=pathlib.Path)
    parser.add_argument("build_dir", type=pathlib.Path)
    parser.add_argument("--tests", action="store_true", help="the tests' sources too")
    parser.add_argument("--jobs", type=int, default=min(2, os.cpu_count() or 1))
    parser.add_argument("--findings", type=pathlib.Path, help="also write the findings to this file")
    parser.add_argument("--tools", default="clang-tidy,clazy")
    parser.add_argument("--cross", action="store_true", help="the build is a cross compiler's")
    parser.add_argument("--platform", help="only the sources in folders of this name")
    options = parser.parse_args()

    root = options.source_dir.resolve()
    folders = PROGRAM_FOLDERS + (["tests"] if options.tests else [])
    ours = re.compile("^" + re.escape(str(root)) + "/(" + "|".join(folders) + ")/")
    analysed = ours
    if options.platform:
        analysed = re.compile(ours.pattern + "(.*/)?" + re.escape(options.platform) + "/")
    database = options.build_dir / "compile_commands.json"
    if not database.exists():
        sys.exit(f"{database} missing: configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON")
    entries = [entry for entry in json.loads(database.read_text())
               if analysed.match(str((pathlib.Path(entry["directory"]) / entry["file"]).resolve()))]
    if not entries:
        sys.exit(f"no source of the program in {database}")

    tools = options.tools.split(",")
    # Whichever clang the release has, the one clang-tidy is built from
    # first, so that both read the flags alike.
    clang_tidy = find_tool("clang-tidy") if "clang-tidy" in tools else None
    major = llvm_major(clang_tidy or find_tool("clang++"))
    clang = find_tool(f"clang++-{major}", "clang++")
    clazy = find_tool("clazy-standalone") if "clazy" in tools else None
    header_filter = ours.pattern

    started = time.monotonic()
    with tempfile.TemporaryDirectory() as scratch:
        dropped = clang_database(entries, clang, pathlib.Path(scratch), options.cross)
        if dropped:
            print("left out for clang:", " ".join(dropped))
        jobs = []
        for entry in entries:
            file = entry["file"]
            if clang_tidy:
                jobs.append(("clang-tidy", [clang_tidy, "-p", scratch, "--quiet", f"--header-filter={header_filter}",
                                            file], file))
            if clazy:
                checks = CLAZY_CHECKS
                if root / "tests" in pathlib.Path(file).resolve().parents:
                    # QTEST_MAIN makes the test object, with no parent to give.
                    checks += ",no-ctor-missing-parent-argument"
                jobs.append(("clazy", [clazy, "-p", scratch, f"--checks={checks}",
                                       f"--header-filter={header_filter}", file], file))
        # clang-tidy's runs on the biggest files take longest: started first,
        # they do not leave one core waiting on them at the end.
        jobs.sort(key=lambda job: (job[0] != "clang-tidy", -os.path.getsize(job[2])))
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            results = list(pool.map(lambda job: run(*job), jobs))

    findings = set()
    failures = []
    slowest = collections.Counter()
    for tool, file, returncode, output, seconds in results:
        slowest[f"{tool} {os.path.relpath(file, root)}"] = seconds
        parsed = 0
        for match in DIAGNOSTIC.finditer(output):
            check = match["check"] or ""
            if tool == "clazy":
                # Its compiler warnings are clang-tidy's clang-diagnostic-* too.
                if match["severity"] == "warning" and not check.startswith("-Wclazy-"):
                    continue
                check = check.replace("-Wclazy-", "clazy-")
            parsed += 1
            path = str(pathlib.Path(match["file"]).resolve())
            # An error stops the analysis of its file, wherever it is.
            if not ours.match(path) and match["severity"] != "error":
                continue
            findings.add((os.path.relpath(path, root), int(match["line"]), int(match["col"]),
                          check or match["severity"], match["message"]))
        if returncode != 0 and parsed == 0:
            failures.append(f"{tool} failed on {os.path.relpath(file, root)}:\n{output}")

    lines = [f"{file}:{line}:{col}: {check}: {message}" for file, line, col, check, message in sorted(findings)]
    for line in lines:
        print(line)
    if options.findings:
        options.findings.write_text("".join(line + "\n" for line in lines))
    by_check = collections.Counter(finding[3] for finding in findings)
    for check, count in by_check.most_common():
        print(f"{count:5} {check}")
    for failure in failures:
        print(failure, file=sys.stderr)
    cpu = resource.getrusage(resource.RUSAGE_CHILDREN)
    print(f"{len(entries)} files, {len(lines)} findings, {time.monotonic() - started:.0f} s with {options.jobs} jobs "
          f"({cpu.ru_utime + cpu.ru_stime:.0f} s of processor time); "
          f"slowest: " + ", ".join(f"{name} {seconds:.0f} s" for name, seconds in slowest.most_common(3)))
    return 1 if lines or failures else 0


if __name__ == "__main__":
    sys.exit(main())
