#!/usr/bin/env python3
"""Drives the real program with mouse and keys for a long time and watches it.

Starts a virtual X server with openbox, then the staged release program from a
copy of its folder (with runtime and configuration folders of its own), and
sends random input through xdotool: clicks, double and triple clicks, drags in
and out of the window (some with the other button pressed on the way, some
released elsewhere), context menus, wheel turns and keys. Dialogs are closed
with Escape now and then; a program that was closed the usual way is started
again. The resident memory is sampled every 10 s.

Fails (exit 1) when the program dies of a signal or stops answering; prints the
memory figures either way, and writes every sample to --samples.

    bench/soak.py [--minutes 30] [--seed N] [--stage build/release/stage]
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def run(*args, check=False, timeout=10):
    try:
        return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                              check=check, timeout=timeout).stdout
    except subprocess.TimeoutExpired:
        return ""


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


class Display:
    """Xvfb with openbox on a free display number."""

    def __init__(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        self.name = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.name  # for xdotool too
        self.env = dict(os.environ)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)

    def close(self):
        for p in (self.wm, self.xvfb):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()


class Program:
    def __init__(self, stage, display, log):
        self.tmp = tempfile.mkdtemp(prefix="vornel-soak-")
        self.folder = os.path.join(self.tmp, "program")
        shutil.copytree(stage, self.folder)
        self.env = dict(display.env)
        for name in ("run", "config", "cache", "data"):
            os.makedirs(os.path.join(self.tmp, name), mode=0o700)
        self.env.update(XDG_RUNTIME_DIR=os.path.join(self.tmp, "run"), XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                        XDG_CACHE_HOME=os.path.join(self.tmp, "cache"), XDG_DATA_HOME=os.path.join(self.tmp, "data"),
                        BROWSER="true")
        self.log = log
        self.process = None
        self.window = None

    def start(self):
        self.process = subprocess.Popen([os.path.join(self.folder, "vornel")], cwd=self.folder, env=self.env,
                                        stdout=self.log, stderr=self.log)
        deadline = time.time() + 30
        while time.time() < deadline and self.process.poll() is None:
            found = run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name", "^Vornel",
                        timeout=5).split()
            if found:
                self.window = found[0]
                run("xdotool", "windowactivate", "--sync", self.window, timeout=5)
                return True
            time.sleep(0.2)
        return False

    def geometry(self):
        out = run("xdotool", "getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        try:
            return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])
        except KeyError:
            return None

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)


# Keys that move, select, search and open the program's own windows; none of
# them ends the program (a click on "Выход" may, and the program is started again).
KEYS = ["Up", "Down", "Left", "Right", "Page_Down", "Page_Up", "Home", "End", "Tab", "shift+Tab", "Return",
        "Escape", "ctrl+a", "ctrl+c", "F3", "shift+F10", "Menu", "alt+n", "alt+v", "space", "shift+Down",
        "shift+End", "ctrl+Home", "ctrl+End", "BackSpace", "a", "n", "Cyrillic_a", "Cyrillic_en"]


class Driver:
    def __init__(self, program, rng):
        self.program = program
        self.rng = rng
        self.actions = 0

    def point(self, box, inside=True):
        x, y, w, h = box
        if inside:
            return x + self.rng.randrange(5, max(6, w - 5)), y + self.rng.randrange(5, max(6, h - 5))
        return x + self.rng.randrange(-40, w + 40), y + self.rng.randrange(-40, h + 60)

    def text_point(self, box):
        # The text view takes the right part of the window below the toolbars.
        x, y, w, h = box
        return x + self.rng.randrange(w // 3, w - 25), y + self.rng.randrange(h // 4, h - 40)

    def xdo(self, *args):
        run("xdotool", *args, timeout=5)

    def step(self):
        box = self.program.geometry()
        if not box:
            return
        self.actions += 1
        kind = self.rng.choices(["click", "double", "triple", "drag", "drag_menu", "drag_key", "menu", "wheel",
                                 "key", "escape"], weights=[20, 6, 3, 18, 6, 5, 6, 8, 22, 6])[0]
        if kind in ("click", "double", "triple"):
            x, y = self.point(box) if self.rng.random() < 0.5 else self.text_point(box)
            self.xdo("mousemove", str(x), str(y))
            self.xdo("click", "--repeat", str({"click": 1, "double": 2, "triple": 3}[kind]), "--delay", "60", "1")
        elif kind.startswith("drag"):
            x, y = self.text_point(box)
            self.xdo("mousemove", str(x), str(y))
            self.xdo("mousedown", "1")
            for _ in range(self.rng.randrange(2, 12)):
                x, y = self.point(box, inside=self.rng.random() < 0.6)
                self.xdo("mousemove", str(x), str(y))
                time.sleep(self.rng.choice([0.0, 0.05, 0.2]))
            if kind == "drag_menu":  # the other button while the first is held: its menu takes the pointer
                self.xdo("click", "3")
                time.sleep(0.2)
            elif kind == "drag_key":
                self.xdo("key", self.rng.choice(KEYS))
            time.sleep(self.rng.choice([0.0, 0.3, 1.0]))
            x, y = self.point(box, inside=self.rng.random() < 0.7)
            self.xdo("mousemove", str(x), str(y))
            self.xdo("mouseup", "1")
            if kind == "drag_menu":
                time.sleep(0.5)  # the view, were the press still down, would scroll and drag now
                self.xdo("key", "Escape")
        elif kind == "menu":
            x, y = self.text_point(box) if self.rng.random() < 0.7 else self.point(box)
            self.xdo("mousemove", str(x), str(y))
            self.xdo("click", "3")
            time.sleep(0.1)
            self.xdo("key", self.rng.choice(["Escape", "Down", "Down Return", "Escape"]))
        elif kind == "wheel":
            x, y = self.point(box)
            self.xdo("mousemove", str(x), str(y))
            self.xdo("click", "--repeat", str(self.rng.randrange(1, 6)), self.rng.choice(["4", "5"]))
        elif kind == "key":
            self.xdo("key", "--delay", "20", *[self.rng.choice(KEYS) for _ in range(self.rng.randrange(1, 4))])
        else:
            # Whatever opened on top goes; the main window gets the keys again.
            self.xdo("key", "Escape")
            self.xdo("key", "Escape")
            self.xdo("windowactivate", self.program.window)


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--minutes", type=float, default=30)
    p.add_argument("--seed", type=int, default=int(time.time()))
    p.add_argument("--stage", default=os.path.join(top, "build", "release", "stage"))
    p.add_argument("--samples", default=os.path.join(top, "build", "soak-rss.csv"))
    p.add_argument("--log", default=os.path.join(top, "build", "soak.log"))
    args = p.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (apt-get install xvfb openbox xdotool)")

    rng = random.Random(args.seed)
    print(f"soak: {args.minutes} min, seed {args.seed}", flush=True)
    display = Display()
    log = open(args.log, "w")
    program = Program(args.stage, display, log)
    samples = []
    restarts = 0
    failure = None
    try:
        if not program.start():
            failure = "the program did not show its window"
        driver = Driver(program, rng)
        start = time.time()
        next_sample = start
        while failure is None and time.time() - start < args.minutes * 60:
            now = time.time()
            if now >= next_sample:
                kb = rss_kb(program.process.pid)
                samples.append((round(now - start), kb, program.process.pid))
                print(f"{samples[-1][0]:6d} s  RSS {kb} kB  actions {driver.actions}", flush=True)
                next_sample += 10
            code = program.process.poll()
            if code is not None:
                if code < 0:
                    failure = f"the program died of signal {signal.Signals(-code).name} after {driver.actions} actions"
                    break
                # Closed the usual way (its exit command): start again.
                restarts += 1
                if not program.start():
                    failure = "the program did not start again"
                    break
                continue
            if not run("xdotool", "search", "--pid", str(program.process.pid), timeout=20).split():
                failure = "the program's windows are gone"
                break
            driver.step()
    finally:
        program.stop()
        display.close()
        log.close()

    with open(args.samples, "w") as out:
        out.write("seconds,rss_kb,pid\n")
        for s in samples:
            out.write(f"{s[0]},{s[1]},{s[2]}\n")
    # Memory of the last run of the program, after its first minutes.
    last_pid = samples[-1][2] if samples else None
    run_samples = [kb for _, kb, pid in samples if pid == last_pid and kb]
    settled = [kb for t, kb, pid in samples if pid == last_pid and kb and t >= samples[0][0] + 180]
    print(f"soak: {driver.actions} actions, {restarts} restarts after the exit command, {len(samples)} samples")
    if run_samples:
        print(f"soak: RSS first {run_samples[0]} kB, min {min(run_samples)} kB, max {max(run_samples)} kB, "
              f"last {run_samples[-1]} kB")
    if settled:
        print(f"soak: after 3 min: first {settled[0]} kB, max {max(settled)} kB, last {settled[-1]} kB, "
              f"growth {settled[-1] - settled[0]:+d} kB")
    if failure:
        print("soak: FAILED: " + failure)
        sys.exit(1)
    print("soak: the program ran throughout")


if __name__ == "__main__":
    main()
