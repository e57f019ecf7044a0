#!/usr/bin/env python3
"""Compares Paytrove's start-up on Windows, under Wine, with the yardstick Windows programs.

    startup-wine.py WINDOWS_BUILD_DIR [RUNS]    (RUNS defaults to 15)

Both programs run on one virtual X display in a copy of the build tree's Wine prefix, taking
turns, and end right after their window's first paint, which they announce with one line on
standard output. For each run: the time from starting the program until that line arrives,
the time until the process has ended, its processor time and its peak resident memory. Wine's
server and services are started once beforehand and kept running, as on Windows, where the
system is up before any program starts. The yardstick, a window with one static text and one
edit, runs twice: as it is, and with Paytrove's manifest, which loads the common controls of
version 6 as Paytrove does; the goal is set against the second. Prints the medians and
Paytrove's ratios to both.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The helpers the project's scripts share.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..",
                                "scripts"))
from virtual_display import run_on_virtual_display  # noqa: E402

GOAL = 1.10


def run_once(program, environment):
    """First paint, process end and processor time in microseconds, peak memory in KiB."""
    start = time.monotonic_ns()
    child = subprocess.Popen(["wine", program], env=environment, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    line = child.stdout.readline()
    painted = time.monotonic_ns()
    # The program has painted; what it still writes (nothing) and its end are read apart.
    child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    ended = time.monotonic_ns()
    child.returncode = os.waitstatus_to_exitcode(status)
    if line.strip() != b"painted" or child.returncode != 0:
        sys.exit(f"startup-wine.py: {program} did not paint and end cleanly "
                 f"(said {line!r}, exit status {child.returncode})")
    processor = (usage.ru_utime + usage.ru_stime) * 1e6
    return ((painted - start) / 1000, (ended - start) / 1000, processor, usage.ru_maxrss)


def main():
    run_on_virtual_display("1024x768")
    build = os.path.realpath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    programs = {
        "window with text": os.path.join(build, "bench", "win32", "startup_text_windows.exe"),
        "with the same manifest": os.path.join(build, "bench", "win32",
                                               "startup_text_windows_manifest.exe"),
        "Paytrove": os.path.join(build, "bench", "win32", "startup_paytrove_windows.exe"),
    }
    scratch = tempfile.mkdtemp(prefix="paytrove-startup-")
    environment = dict(os.environ, WINEPREFIX=os.path.join(scratch, "prefix"),
                       WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    try:
        shutil.copytree(os.path.join(build, "wine-prefix"), environment["WINEPREFIX"],
                        symlinks=True)
        subprocess.run(["wineserver", "--persistent"], env=environment, check=True)
        # One untimed run each starts Wine's services and desktop and fills the page cache.
        for program in programs.values():
            run_once(program, environment)
        figures = {name: [] for name in programs}
        for _ in range(runs):
            for name, program in programs.items():
                figures[name].append(run_once(program, environment))
    finally:
        subprocess.run(["wineserver", "--kill"], env=environment)
        shutil.rmtree(scratch, ignore_errors=True)

    medians = {name: [statistics.median(column) for column in zip(*rows)]
               for name, rows in figures.items()}
    print(f"Start-up under Wine on Xvfb, median of {runs} runs each, taken in turns:")
    print(f"  {'':24} {'first paint':>11} {'process':>11} {'processor':>11} {'peak memory':>12}")
    for name, (paint, process, processor, memory) in medians.items():
        print(f"  {name:24} {paint / 1000:8.1f} ms {process / 1000:8.1f} ms "
              f"{processor / 1000:8.1f} ms {memory / 1024:8.1f} MiB")
    ours = medians["Paytrove"]
    for name, label in (("window with text", "Paytrove / text window"),
                        ("with the same manifest", "Paytrove / same manifest")):
        ratios = [a / b for a, b in zip(ours, medians[name])]
        print(f"  {label:24} {ratios[0]:11.3f} {ratios[1]:11.3f} "
              f"{ratios[2]:11.3f} {ratios[3]:12.3f}")
    ratios = [a / b for a, b in zip(ours, medians["with the same manifest"])]
    verdict = "met" if ratios[3] <= GOAL else "not met"
    print(f"  Peak memory {ratios[3]:.3f} times the window with the same manifest, goal <= "
          f"{GOAL:.2f}: {verdict}; first paint {ratios[0]:.3f} times, processor time "
          f"{ratios[2]:.3f} times")

if __name__ == "__main__":
    main()
