#!/usr/bin/python3
"""Start-up time (process start to its main window mapped) and peak resident
memory of the program against a bare Qt Widgets window and, where given, the
designed main window alone; interleaved runs, medians and ratios.
Also counts the shared libraries each has mapped when its window maps.
Usage: startup.py PROGRAM BARE-WINDOW [RUNS] [--designed DESIGNED-WINDOW]
       [--breakdown XWAITS-LIBRARY] [--runner COMMAND] [--goals TIME MEMORY] [--accessibility]
--designed adds the main window built alone, by the windows' own code;
--breakdown says where each start's time goes, up to the map: on and off the
CPU, the X server's work and the waits for its replies (counted by the
preloaded library), page faults, reads, and in one traced start each the
files opened, D-Bus connections and processes started (Linux only);
--runner starts all through a command (wine, for the Windows build);
--accessibility starts all as a screen reader's user does: with Qt's
accessibility on, on the session's accessibility bus (which the caller
starts)."""

import argparse
import glob
import os
import select
import shutil
import signal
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
# The designed window is the main window: it carries the program's caption.
NAMES = {"program": "program", "designed": "designed window", "bare": "bare window"}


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


def schedstat(path):
    """Nanoseconds on a CPU and waiting for one, of a thread."""
    try:
        with open(path) as stat:
            on_cpu, waiting = stat.read().split()[:2]
        return int(on_cpu), int(waiting)
    except (OSError, ValueError):
        return 0, 0


def threads_on_cpu(pid):
    return sum(schedstat(path)[0] for path in glob.glob(f"/proc/{pid}/task/*/schedstat"))


def x_server_pid():
    """The X server of $DISPLAY when it runs on this machine, else None."""
    number = os.environ.get("DISPLAY", "").partition(":")[2].partition(".")[0]
    for path in glob.glob("/proc/[0-9]*/cmdline"):
        try:
            with open(path, "rb") as cmdline:
                arguments = cmdline.read().split(b"\0")
        except OSError:
            continue
        if os.path.basename(arguments[0]) in (b"Xvfb", b"Xorg", b"X") and f":{number}".encode() in arguments:
            return int(path.split("/")[2])
    return None


def process_figures(pid, x_server, x_server_before):
    """What the process has done so far, from /proc: times in ms."""
    main_on_cpu, main_waiting = schedstat(f"/proc/{pid}/task/{pid}/schedstat")
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rpartition(")")[2].split()
    figures = {
        "main on cpu": main_on_cpu / 1e6,
        "main waiting for cpu": main_waiting / 1e6,
        "other threads on cpu": (threads_on_cpu(pid) - main_on_cpu) / 1e6,
        "minor faults": int(fields[7]),
        "major faults": int(fields[9]),
    }
    with open(f"/proc/{pid}/io") as io:
        counters = dict(line.split(": ") for line in io.read().splitlines())
    figures["read calls"] = int(counters["syscr"])
    figures["KiB read"] = int(counters["rchar"]) / 1024
    if x_server:
        figures["x server on cpu"] = (threads_on_cpu(x_server) - x_server_before) / 1e6
    return figures


RUNNER = []


def run(connection, root, binary, caption, env, x_server=None):
    connection.sync()
    while connection.pending_events():
        connection.next_event()
    x_server_before = threads_on_cpu(x_server) if x_server else 0
    started = time.monotonic()
    process = subprocess.Popen(RUNNER + [binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = wait_for_map(connection, root, caption, started)
    figures = {} if RUNNER else process_figures(process.pid, x_server, x_server_before)
    figures["ms"] = (mapped - started) * 1000.0
    figures["libraries"] = libraries(process.pid)
    time.sleep(0.3)  # the first paint belongs to the start
    figures["peak"] = peak_kib(process.pid)
    process.kill()
    process.wait()
    return figures


def x_waits(connection, root, binary, caption, env, library):
    """The replies waited for up to the map, and the ms it took."""
    with tempfile.NamedTemporaryFile(prefix="kz-xwaits-") as totals:
        totals.write(bytes(16))
        totals.flush()
        preloaded = dict(env, LD_PRELOAD=library, KZ_XWAITS_FILE=totals.name)
        started = time.monotonic()
        process = subprocess.Popen([binary], env=preloaded, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for_map(connection, root, caption, started)
        with open(totals.name, "rb") as counted:
            data = counted.read(16)
        process.kill()
        process.wait()
    return {"x replies": int.from_bytes(data[:8], "little"), "x reply waits": int.from_bytes(data[8:], "little") / 1e6}


def traced(connection, root, binary, caption, env):
    """One start under strace, up to the map: files opened, D-Bus
    connections and processes started."""
    with tempfile.NamedTemporaryFile(prefix="kz-trace-", mode="r") as trace:
        started = time.monotonic()
        process = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=openat,open,connect,execve", "-o", trace.name,
                                    binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        wait_for_map(connection, root, caption, started, timeout=60.0)
        lines = trace.read().splitlines()
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    opened = [line.split('"')[1] for line in lines if "open" in line and '"' in line and "= -1" not in line]
    fonts = (".ttf", ".otf", ".ttc", ".pfb", ".pcf.gz")
    return {
        "files opened": len(opened),
        "fontconfig caches": len([path for path in opened if path.endswith("cache-8")]),
        "font files": len([path for path in opened if path.endswith(fonts)]),
        "d-bus connections": len([line for line in lines if "connect(" in line and "bus" in line and "= 0" in line]),
        "processes started": len([line for line in lines if "execve(" in line and "= 0" in line]) - 1,
    }


BREAKDOWN = [
    # (label, key, format)
    ("start to window mapped, ms", "ms", ".1f"),
    ("  main thread on a CPU", "main on cpu", ".1f"),
    ("  main thread waiting for a CPU", "main waiting for cpu", ".1f"),
    ("  main thread off the CPU", "main off cpu", ".1f"),
    ("    of it waiting for X replies", "x reply waits", ".1f"),
    ("other threads on a CPU, ms", "other threads on cpu", ".1f"),
    ("X server on a CPU, ms", "x server on cpu", ".1f"),
    ("X replies waited for", "x replies", ".0f"),
    ("page faults, minor", "minor faults", ".0f"),
    ("page faults, major", "major faults", ".0f"),
    ("read calls", "read calls", ".0f"),
    ("KiB read", "KiB read", ".0f"),
    ("files opened (traced)", "files opened", ".0f"),
    ("  fontconfig caches", "fontconfig caches", ".0f"),
    ("  font files", "font files", ".0f"),
    ("D-Bus connections (traced)", "d-bus connections", ".0f"),
    ("processes started (traced)", "processes started", ".0f"),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("runs", nargs="?", type=int, default=51)
    parser.add_argument("--designed", default="")
    parser.add_argument("--breakdown", default="")
    parser.add_argument("--runner", default="")
    parser.add_argument("--goals", nargs=2, default=["<=1.05", "<=1.03"])
    parser.add_argument("--designed-goal", default="<=1.02")
    parser.add_argument("--accessibility", action="store_true")
    arguments = parser.parse_args()
    binaries = {"program": os.path.abspath(arguments.program)}
    if arguments.designed:
        binaries["designed"] = os.path.abspath(arguments.designed)
    binaries["bare"] = os.path.abspath(arguments.bare)
    captions = {"program": PROGRAM_CAPTION, "designed": PROGRAM_CAPTION, "bare": BARE_CAPTION}
    runs = arguments.runs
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
    x_server = None if RUNNER else x_server_pid()
    results = {name: [] for name in binaries}
    extra = {name: [] for name in binaries}
    try:
        for _ in range(2):  # warm the file cache for all
            for name, binary in binaries.items():
                run(connection, root, binary, captions[name], env)
        for _ in range(runs):
            for name, binary in binaries.items():
                results[name].append(run(connection, root, binary, captions[name], env, x_server))
        if arguments.breakdown and not RUNNER:
            library = os.path.abspath(arguments.breakdown)
            for _ in range(max(5, runs // 3)):
                for name, binary in binaries.items():
                    extra[name].append(x_waits(connection, root, binary, captions[name], env, library))
            if shutil.which("strace"):
                for name, binary in binaries.items():
                    extra[name].append(traced(connection, root, binary, captions[name], env))
    finally:
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)

    def median(name, key):
        values = [figures[key] for figures in results[name] + extra[name] if key in figures]
        return statistics.median(values) if values else None

    def quartiles(name):
        values = sorted(figures["ms"] for figures in results[name])
        return values[len(values) // 4], values[(3 * len(values)) // 4]

    columns = list(binaries)
    print(f"{'':34}" + "".join(f"{NAMES[name]:>17}" for name in columns) + f"{'ratio':>8}{'goal':>9}")

    def row(label, key, form, goal=""):
        values = [median(name, key) for name in columns]
        if all(value is None for value in values):
            return
        cells = "".join(f"{'-' if value is None else format(value, form):>17}" for value in values)
        ratio = f"{values[0] / values[-1]:8.3f}{goal:>9}" if goal else ""
        print(f"{label:34}{cells}{ratio}")

    row("start to window mapped, ms", "ms", ".1f", time_goal)
    row("peak resident memory, KiB", "peak", ".0f", memory_goal)
    if not RUNNER:
        row("shared libraries at map", "libraries", ".0f")
    if "designed" in binaries:
        program, designed, bare = (median(name, "ms") for name in columns)
        print(f"time to map, program / designed window: {program / designed:.3f} (goal {arguments.designed_goal}); "
              f"designed / bare window: {designed / bare:.3f}")
    spread = ", ".join(f"{NAMES[name]} {low:.1f}-{high:.1f}" for name in columns for low, high in [quartiles(name)])
    print(f"(median of {runs} interleaved runs each; accessibility {'on' if arguments.accessibility else 'off'}; "
          f"middle half of the times to map, ms: {spread})")
    if arguments.breakdown and not RUNNER:
        for figures in (figures for name in columns for figures in results[name]):
            figures["main off cpu"] = figures["ms"] - figures["main on cpu"] - figures["main waiting for cpu"]
            figures["ms on an idle machine"] = figures["ms"] - figures["main waiting for cpu"]
        print("where the time goes, up to the map (medians; X replies from runs with the counting library "
              "preloaded, files, D-Bus and processes from one start under strace):")
        for label, key, form in BREAKDOWN:
            row(label, key, form)
        # Another process's work, on a busy machine, is what the main thread
        # waits for a CPU; left out, the starts compare as on an idle one.
        idle = [median(name, "ms on an idle machine") for name in columns]
        print(f"{'the same without the waits for a CPU':34}" + "".join(f"{value:17.1f}" for value in idle)
              + f"{idle[0] / idle[-1]:8.3f}{time_goal:>9}")


if __name__ == "__main__":
    main()
