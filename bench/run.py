#!/usr/bin/env python3
"""Runs the benchmarks of what the user waits for and prints one table.

Start-up: the staged release program, a plain Qt program that shows the same
first screen with stock widgets (the yardstick) and a same-size empty Qt main
window (for reference), interleaved, each run measured from outside by firstpaint
(process start to the first paint of the main window, seen through the X
DAMAGE extension, and the resident memory after 1 s idle). Every Vornel run
gets a fresh copy of the program folder and its own runtime and configuration
folders, so it never meets another instance and never touches the user's
settings.

Widgets: vornel_window_bench, the shown main window on the X server; the
selection change and the name search also in the yardstick, in the same
process, whose time each is held to.

Scale: vornel_bench's search index and catalogue at ten and a hundred times
their size (the documents and the catalogue replicated), each figure with its
growth.

Run it under an X server of 1280x1024 (./scripts/bench does).
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

# Start-up targets are ratios to the same-content yardstick.
TARGETS = {
    "startup": 1.1,
    "rss": 1.05,
    "BM_WordSearchClick": 1.0,
}
# Painted steps whose target is a ratio to the same step in the yardstick.
YARDSTICK_STEPS = {
    "BM_SelectionChangeLargest": ("BM_YardstickSelectionChangeLargest", 1.1),
    "BM_NameSearch": ("BM_YardstickNameSearch", 1.1),
}

WIDGET_FIGURES = [
    ("BM_SelectionChangeLargest", "selection change to the largest document, painted"),
    ("BM_NameSearch", 'name search (one click of "Найти"), painted'),
    ("BM_WordSearchClick", "word-search click, painted"),
    ("BM_OpenNameNumberWindow", "opening the name-number window TForm5, painted"),
    ("BM_OpenBirthdayWindow", "opening the birthday window TForm2, painted"),
    ("BM_OpenLetterWindow", "opening the letter window TLetterBox, painted"),
]


def measure(firstpaint, command, cwd, env):
    out = subprocess.run([firstpaint, "--", *command], cwd=cwd, env=env, capture_output=True, text=True,
                         timeout=60)
    if out.returncode != 0:
        sys.exit(f"firstpaint failed for {command[0]}: {out.stderr.strip()}")
    fields = dict(item.split("=") for item in out.stdout.split())
    return float(fields["paint_ms"]), int(fields["rss_kb"]), int(fields["width"]), int(fields["height"])


def run_vornel(firstpaint, stage):
    with tempfile.TemporaryDirectory(prefix="vornel-bench-") as tmp:
        folder = os.path.join(tmp, "program")
        shutil.copytree(stage, folder)
        env = private_env(tmp)
        return measure(firstpaint, [os.path.join(folder, "vornel")], folder, env)


def run_empty(firstpaint, empty, size):
    with tempfile.TemporaryDirectory(prefix="vornel-bench-") as tmp:
        env = private_env(tmp)
        return measure(firstpaint, [empty, str(size[0]), str(size[1])], tmp, env)


def run_same(firstpaint, same, size, catalogue):
    with tempfile.TemporaryDirectory(prefix="vornel-bench-") as tmp:
        env = private_env(tmp)
        return measure(firstpaint, [same, str(size[0]), str(size[1]), catalogue], tmp, env)


def private_env(tmp):
    env = dict(os.environ)
    for name in ("run", "config"):
        os.mkdir(os.path.join(tmp, name), 0o700)
    env["XDG_RUNTIME_DIR"] = os.path.join(tmp, "run")
    env["XDG_CONFIG_HOME"] = os.path.join(tmp, "config")
    return env


def startup(args):
    firstpaint = os.path.join(args.bench_dir, "bench", "firstpaint")
    empty = os.path.join(args.bench_dir, "bench", "vornel_empty_window")
    same = os.path.join(args.bench_dir, "bench", "vornel_same_content_window")
    catalogue = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data", "catalogue.txt")
    # One run of each first, not counted: it warms the caches and tells the window's size.
    _, _, w, h = run_vornel(firstpaint, args.stage)
    run_same(firstpaint, same, (w, h), catalogue)
    run_empty(firstpaint, empty, (w, h))
    runs = {"vornel": [], "same": [], "empty": []}
    starters = {
        "vornel": lambda: run_vornel(firstpaint, args.stage),
        "same": lambda: run_same(firstpaint, same, (w, h), catalogue),
        "empty": lambda: run_empty(firstpaint, empty, (w, h)),
    }
    names = list(starters)
    for i in range(args.runs):
        # A different order each round, so no program always follows the same one.
        order = names[i % 3:] + names[:i % 3]
        for which in order:
            runs[which].append(starters[which]())
        print(f"  start-up run {i + 1}/{args.runs}: " + ", ".join(
            f"{n} {runs[n][-1][0]:.0f} ms {runs[n][-1][1] / 1024:.1f} MB" for n in names), file=sys.stderr)
    med = lambda rows, k: statistics.median(r[k] for r in rows)
    return {
        "size": (w, h),
        "startup": (med(runs["vornel"], 0), med(runs["same"], 0), med(runs["empty"], 0)),
        "rss": (med(runs["vornel"], 1) / 1024, med(runs["same"], 1) / 1024, med(runs["empty"], 1) / 1024),
    }


def widgets(args):
    exe = os.path.join(args.bench_dir, "bench", "vornel_window_bench")
    with tempfile.TemporaryDirectory(prefix="vornel-bench-") as tmp:
        out = os.path.join(tmp, "widgets.json")
        env = private_env(tmp)
        done = subprocess.run([exe, f"--benchmark_out={out}", "--benchmark_out_format=json"], env=env,
                              capture_output=True, text=True, timeout=900)
        if done.returncode != 0:
            sys.stderr.write(done.stdout)
            sys.exit(f"vornel_window_bench failed: {done.stderr.strip()}")
        with open(out) as f:
            report = json.load(f)
    medians = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name") == "median":
            assert b["time_unit"] == "ms"
            medians[b["run_name"].split("/")[0]] = (b["real_time"], b["cpu_time"], b.get("first_ms"))
        if b.get("error_occurred"):
            sys.exit(f"{b['name']}: {b.get('error_message')}")
    return medians


def scale(args):
    exe = os.path.join(args.bench_dir, "bench", "vornel_bench")
    with tempfile.TemporaryDirectory(prefix="vornel-bench-") as tmp:
        out = os.path.join(tmp, "scale.json")
        env = private_env(tmp)
        env["TMPDIR"] = tmp
        env["QT_QPA_PLATFORM"] = "offscreen"
        done = subprocess.run([exe, "--benchmark_filter=Scaled", f"--benchmark_out={out}",
                               "--benchmark_out_format=json"], env=env, capture_output=True, text=True,
                              timeout=1800)
        if done.returncode != 0:
            sys.stderr.write(done.stdout)
            sys.exit(f"vornel_bench failed: {done.stderr.strip()}")
        with open(out) as f:
            report = json.load(f)
    figures = {}
    unit_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    for b in report["benchmarks"]:
        if b.get("error_occurred"):
            sys.exit(f"{b['name']}: {b.get('error_message')}")
        name, size = b["name"].split("/")[:2]
        b["real_ms"] = b["real_time"] * unit_ms[b["time_unit"]]
        figures.setdefault(name, []).append((int(size), b))
    return {k: [b for _, b in sorted(v, key=lambda e: e[0])] for k, v in figures.items()}


# Figure, benchmark, counter (or the time in ms), unit, format, what each column counts.
SCALE_FIGURES = [
    ("search index build, per document", "BM_IndexBuildScaled", "ms_per_document", "ms", "{:.2f}", "documents"),
    ("search index file, per document", "BM_IndexBuildScaled", "kB_per_document", "kB", "{:.1f}", "documents"),
    ("search query, every hit", "BM_QueryScaled", None, "ms", "{:.2f}", "documents"),
    ("catalogue view fill, per node", "BM_CatalogueFillScaled", "us_per_node", "µs", "{:.2f}", "nodes"),
    ("FindNodeByText, the last node", "BM_FindNodeByTextScaled", None, "µs", "{:.1f}", "nodes"),
]


def scale_rows(figures):
    rows = []
    for figure, key, counter, unit, fmt, count in SCALE_FIGURES:
        runs = figures.get(key)
        if not runs:
            continue
        values = [b[counter] if counter else (b["real_ms"] * (1000 if unit == "µs" else 1)) for b in runs]
        sizes = [int(b[count]) for b in runs]
        growth = values[-1] / values[0] if values[0] else float("inf")
        today = " → ".join(fmt.format(v) for v in values) + f" {unit}: ×{growth:.2f} at ×{sizes[-1] / sizes[0]:.0f}"
        if key == "BM_QueryScaled":
            today += " (" + " → ".join(f"{b['hits']:.0f}" for b in runs) + " hits)"
        label = f"{figure} ({' / '.join(f'{n:,}' for n in sizes)} {count})"
        rows.append((label, today, "—", ""))
    return rows


def table(result, runs):
    rows = []
    if "startup" in result:
        w, h = result["size"]
        for key, figure, unit in (("startup", "process start → first paint of the main window", "ms"),
                                  ("rss", "resident memory, window shown, 1 s idle", "MB")):
            ours, same, empty = result[key]
            fmt = "{:.0f}" if unit == "ms" else "{:.1f}"
            ratio = ours / same
            today = f"{fmt.format(ours)} {unit} / {fmt.format(same)} {unit} = {ratio:.2f}×"
            rows.append((figure + f" (Vornel / same-content {w}×{h} window, median of {runs})", today,
                         f"≤ {TARGETS[key]:.2f}×", "yes" if ratio <= TARGETS[key] else "NO"))
            # The empty window, for reference: what any Qt main window costs.
            rows.append((figure + f" (Vornel / empty {w}×{h} window, for reference)",
                         f"{fmt.format(ours)} {unit} / {fmt.format(empty)} {unit} = {ours / empty:.2f}×", "—", ""))
    for key, figure in WIDGET_FIGURES:
        if key not in result.get("widgets", {}):
            continue
        value, cpu, first = result["widgets"][key]
        if key in YARDSTICK_STEPS and YARDSTICK_STEPS[key][0] in result["widgets"]:
            theirs, ratio_target = YARDSTICK_STEPS[key]
            same, same_cpu, _ = result["widgets"][theirs]
            ratio = value / same
            rows.append((figure + " (Vornel / same-content window)",
                         f"{value:.2f} ms (CPU {cpu:.2f} ms) / {same:.2f} ms (CPU {same_cpu:.2f} ms) = {ratio:.2f}×",
                         f"≤ {ratio_target:.2f}×", "yes" if ratio <= ratio_target else "NO"))
            continue
        target = TARGETS.get(key)
        # Beside the time waited, the program's own processor time within it.
        today = f"{value:.2f} ms (CPU {cpu:.2f} ms)" + (f", first opening {first:.1f} ms" if first else "")
        rows.append((figure, today, f"≤ {target:g} ms" if target else "—",
                     ("yes" if value <= target else "NO") if target else ""))
    rows += scale_rows(result.get("scale", {}))
    header = ("figure", "today", "target", "met")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(4)]
    line = lambda r: "| " + " | ".join(c.ljust(widths[i]) for i, c in enumerate(r)) + " |"
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))
    return all(r[3] != "NO" for r in rows)


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--runs", type=int, default=15, help="interleaved start-up runs of each program")
    p.add_argument("--only", choices=["startup", "widgets", "scale"], help="run one of the three benchmarks")
    p.add_argument("--stage", default=os.path.join(top, "build", "release", "stage"),
                   help="the staged release program folder")
    p.add_argument("--bench-dir", default=os.path.join(top, "build", "bench"), help="the bench build")
    p.add_argument("--strict", action="store_true", help="exit non-zero when a target is missed")
    args = p.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("no X display: run it through ./scripts/bench")
    result = {}
    if args.only in (None, "startup"):
        result.update(startup(args))
    if args.only in (None, "widgets"):
        result["widgets"] = widgets(args)
    if args.only in (None, "scale"):
        result["scale"] = scale(args)
    ok = table(result, args.runs)
    # Other work on the machine slows every figure: say how busy it was.
    print(f"load average while measuring: {os.getloadavg()[0]:.1f} on {os.cpu_count()} CPUs")
    return 0 if ok or not args.strict else 1


if __name__ == "__main__":
    sys.exit(main())
