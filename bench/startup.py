#!/usr/bin/python3
"""Start-up time (process start to its main window mapped) and peak resident
memory of the program against a bare Qt Widgets window, interleaved runs,
medians and ratios.
Also counts the shared libraries each has mapped when its window maps.
Usage: startup.py PROGRAM BARE-WINDOW [RUNS] [--runner COMMAND] [--goals TIME MEMORY] [--accessibility]
--runner starts both through a command (wine, for the Windows build);
--accessibility starts both as a screen reader's user does: with Qt's
accessibility on, on the session's accessibility bus (which the caller
starts)."""

import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from datetime import date

from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import MAIN_CAPTION as PROGRAM_CAPTION, SETTINGS  # noqa: E402

BARE_CAPTION = "Bare Qt Window"


def wait_for_map(connection, root, caption, started, timeout=20.0):
    deadline = started + timeout
    while time.monotonic() < deadline:
        # Sleep in select() until the server has something to say.
        if not connection.pending_events():
            select.select([connection.fileno()], [], [], 0.05)
        while connection.pending_events():
            event = connection.next_event()
            if event.type == X.MapNotify:
                seen = time.monotonic()
                try:
                    name = event.window.get_wm_name()
                except Exception:
                    continue
                if name == caption:
                    return seen
    raise RuntimeError(f"'{caption}' was not mapped")


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def libraries(pid):
    """The shared libraries the process has mapped; none under a runner,
    whose own libraries would be counted."""
    if RUNNER:
        return 0
    with open(f"/proc/{pid}/maps") as maps:
        paths = {line.split()[-1] for line in maps if len(line.split()) >= 6}
    return len([path for path in paths if ".so" in os.path.basename(path)])


RUNNER = []


def run(connection, root, binary, caption, env):
    connection.sync()
    while connection.pending_events():
        connection.next_event()
    started = time.monotonic()
    process = subprocess.Popen(RUNNER + [binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = wait_for_map(connection, root, caption, started)
    loaded = libraries(process.pid)
    time.sleep(0.3)  # the first paint belongs to the start
    peak = peak_kib(process.pid)
    process.kill()
    process.wait()
    return (mapped - started) * 1000.0, peak, loaded


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("runs", nargs="?", type=int, default=51)
    parser.add_argument("--runner", default="")
    parser.add_argument("--goals", nargs=2, default=["<=1.05", "<=1.03"])
    parser.add_argument("--accessibility", action="store_true")
    arguments = parser.parse_args()
    program, bare, runs = os.path.abspath(arguments.program), os.path.abspath(arguments.bare), arguments.runs
    RUNNER[:] = arguments.runner.split()
    time_goal, memory_goal = arguments.goals
    home = tempfile.mkdtemp(prefix="kz-bench-")
    # A desktop's runtime folder is a memory file system (/run/user/ID), where
    # the instance lock's sync costs nothing; /dev/shm stands in for it.
    runtime = tempfile.mkdtemp(prefix="kz-bench-runtime-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    env = dict(os.environ)
    env["XDG_RUNTIME_DIR"] = runtime
    if arguments.accessibility:
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    else:
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    env["XDG_CONFIG_HOME"] = os.path.join(home, "config")
    settings = os.path.join(env["XDG_CONFIG_HOME"], SETTINGS)
    os.makedirs(os.path.dirname(settings))
    # A start as on any ordinary day: the reminder finds nothing due.
    with open(settings, "w") as file:
        file.write("[UpdateReminder]\nLastReminderDate=%s\n" % date.today().isoformat())

    connection = display.Display()
    root = connection.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    results = {"program": [], "bare": []}
    try:
        for _ in range(2):  # warm the file cache for both
            run(connection, root, program, PROGRAM_CAPTION, env)
            run(connection, root, bare, BARE_CAPTION, env)
        for _ in range(runs):
            results["program"].append(run(connection, root, program, PROGRAM_CAPTION, env))
            results["bare"].append(run(connection, root, bare, BARE_CAPTION, env))
    finally:
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)

    def medians(name):
        return [statistics.median(column) for column in zip(*results[name])]

    program_time, program_peak, program_libraries = medians("program")
    bare_time, bare_peak, bare_libraries = medians("bare")
    print(f"{'':28}{'program':>12}{'bare window':>14}{'ratio':>8}{'goal':>9}")
    print(f"{'start to window mapped, ms':28}{program_time:12.1f}{bare_time:14.1f}"
          f"{program_time / bare_time:8.3f}{time_goal:>9}")
    print(f"{'peak resident memory, KiB':28}{program_peak:12.0f}{bare_peak:14.0f}"
          f"{program_peak / bare_peak:8.3f}{memory_goal:>9}")
    if not RUNNER:
        print(f"{'shared libraries at map':28}{program_libraries:12.0f}{bare_libraries:14.0f}")
    print(f"(median of {runs} interleaved runs each; accessibility {'on' if arguments.accessibility else 'off'})")


if __name__ == "__main__":
    main()
