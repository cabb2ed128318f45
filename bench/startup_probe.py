#!/usr/bin/env python3
"""Start-up of whole processes, side by side: the time until a program's first
window is shown, until its first paint reaches the screen, and its peak
resident memory, each the median of several runs taken in turn.

    bench/startup_probe.py [--runs 15] [--platform offscreen|xcb] \
        build/bench/vantelo_floor build/suite/vantelo build/suite/pradune

The suite's programs run in a copy of the suite folder made for the probe, so
that the build's stays as it is; a first run of each program, not counted,
writes the files a program makes at its first start and fills the caches.
With --pupil, every run finds the start record that the launcher writes for
the demo pupil LEA of CM1, so that a program shows its first page instead of
refusing the start; the record lives in a private clipboard folder of the
probe's own. Under xcb,
DISPLAY names the X server (an Xvfb one will do). Qt's own painting log gives
the moments: the first top-level window marked dirty is the window shown, the
first flush of a top-level window is the first paint on the screen.
"""
import argparse
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

SHOWN = re.compile(r"^\s*([\d.]+) Marking QRect\(0,0 \d+x\d+\) of \S+ dirty")
FLUSHED = re.compile(r"^\s*([\d.]+) Flushing QRegion")
SETTLE_S = 0.4      # quiet time after a flush that ends a run
LIMIT_S = 10.0


def now_ms():
    return time.clock_gettime(time.CLOCK_MONOTONIC) * 1000


def run_once(program, platform, clipboard=None):
    """(ms to the window, ms to the first paint, ms to the last paint, peak RSS in MB)."""
    extra = {}
    if clipboard:
        store = os.path.join(clipboard, "vantelo")
        os.makedirs(store, mode=0o700, exist_ok=True)
        classe = os.path.join(os.path.dirname(program), "résultats", "CM1").replace("/", "\\")
        with open(os.path.join(store, "presse-papier.txt"), "w", encoding="utf-8") as record:
            record.write(f"Vantelo/LEA/1234/0/{classe}/bidon/bidon/")
        extra["XDG_RUNTIME_DIR"] = clipboard
    env = dict(os.environ, **extra,
               QT_QPA_PLATFORM=platform,
               QT_LOGGING_RULES="qt.widgets.painting.info=true",
               QT_MESSAGE_PATTERN="%{time boot} %{message}")
    start = now_ms()
    child = subprocess.Popen([program], cwd=os.path.dirname(program), env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    os.set_blocking(child.stderr.fileno(), False)
    shown = first = last = None
    pending = ""
    while now_ms() - start < LIMIT_S * 1000 and child.poll() is None:
        try:
            chunk = os.read(child.stderr.fileno(), 65536).decode(errors="replace")
        except BlockingIOError:
            chunk = ""
        if not chunk:
            if last is not None and now_ms() - last > SETTLE_S * 1000:
                break
            time.sleep(0.005)
            continue
        *lines, pending = (pending + chunk).split("\n")
        for line in lines:
            if shown is None and (m := SHOWN.match(line)):
                shown = float(m.group(1)) * 1000
            if m := FLUSHED.match(line):
                first = float(m.group(1)) * 1000 if first is None else first
                last = float(m.group(1)) * 1000
    child.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(child.pid, 0)
    child.returncode = 0
    child.stderr.close()
    since = lambda t: None if t is None else t - start
    return since(shown), since(first), since(last), usage.ru_maxrss / 1024


def in_copy(program, work):
    """The program itself, or its copy in `work` when it is one of the suite's."""
    folder = os.path.dirname(os.path.abspath(program))
    if os.path.basename(folder) != "suite":
        return os.path.abspath(program)
    copy = os.path.join(work, "suite")
    if not os.path.isdir(copy):
        shutil.copytree(folder, copy, symlinks=True)
    return os.path.join(copy, os.path.basename(program))


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else float("nan")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--platform", default="offscreen")
    parser.add_argument("--pupil", action="store_true", help="start each run with LEA's start record")
    parser.add_argument("--screen", default="1024x768", help="offscreen: the screen's size in pixels")
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="startup-probe-") as work:
        if args.platform == "offscreen":
            # The offscreen platform's own screen is not one of the sizes the
            # suite knows, and the launcher would open with a warning box.
            width, height = (int(n) for n in args.screen.split("x"))
            screens = os.path.join(work, "screens.json")
            with open(screens, "w") as config:
                json.dump({"screens": [{"name": "probe", "x": 0, "y": 0, "width": width, "height": height,
                                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}, config)
            args.platform = f"offscreen:configfile={screens}"
        programs = {p: in_copy(p, work) for p in args.programs}
        clipboard = None
        if args.pupil:
            clipboard = os.path.join(work, "runtime")
            os.makedirs(clipboard, mode=0o700)
        for path in programs.values():
            run_once(path, args.platform, clipboard)
        results = {p: [] for p in args.programs}
        for _ in range(args.runs):
            for program, path in programs.items():
                results[program].append(run_once(path, args.platform, clipboard))

    floor = None
    print(f"{'program':<28} {'window':>9} {'1st paint':>10} {'settled':>9} {'peak RSS':>9}")
    for program, runs in results.items():
        figures = [median(column) for column in zip(*runs)]
        floor = floor or figures
        ratios = "  ({:.2f}x, {:.2f}x, {:.2f}x, {:.2f}x)".format(*(f / b for f, b in zip(figures, floor)))
        print(f"{os.path.basename(program):<28} {figures[0]:7.1f}ms {figures[1]:8.1f}ms "
              f"{figures[2]:7.1f}ms {figures[3]:7.1f}MB" + (ratios if program != args.programs[0] else ""))


if __name__ == "__main__":
    main()
