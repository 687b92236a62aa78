#!/usr/bin/env python3
"""Measures the program from outside, as a user meets it.

Headless: start-up to the end of an empty script, resident memory, and replay speed of
1,000,000 pen keys (fast digit moves and single-pixel cursor keys) and of a 10 MB script of
10,000,000 keys, best of three runs.

Print preview: time and peak resident memory of print-preview on 100 MB of zeros and on a
printer file of 70 landscape jobs, as PDF, as PNGs and for its last sheet alone.

Window, under Xvfb (a display without a GPU: OpenGL there is Mesa's software rasteriser):
start-up to first frame, processor time and resident memory while idle and while keys arrive 20
times a second (--rate), the latency from each key's arrival in the window to the frame that
shows it, over 1,000 keys of pen moves, menu steps and tile fills, and what each of those frames
cost to make; at each zoom of the view asked for (--zoom 1,2,4,8: F12 pressed before the keys).

Start (--only start): headless start-up and --version against /bin/true, timed by hyperfine
without a shell, 200 runs a command in each of --rounds rounds.

Batch (--only batch): `convert pik/*.PIK --to out/` of 1,000 pictures, against `xargs -P4` of one
conversion a process, timed by hyperfine (3 runs a command in each of --rounds rounds; before
each run a fresh folder and a sync, so that no run pays for the deletions of the one before);
and the peak resident memory of a run of 1,000 and of 4,000 pictures.

--anchor PROGRAM measures another build (today's, say) beside the program in the same run: the
start-up, the batch and the window, each round taking them in turn, so that the ratios come
from the same minutes of a shared machine.

Files (--only files): peak memory and time when the program meets files far larger than their
formats hold, and a key script that is a device.

    bench/measure.py [--program build/app/veldris] [--anchor OTHER]
                     [--only headless|preview|files|window|start|batch] [--rounds 3] [--keys 1000]
                     [--rate 20] [--idle 10] [--zoom 1,2,4,8] [--frame-log FILE]
                     [--wrap 'perf record -g -o w.data']

The program must be built (make build). Latency and start-up need the program's measuring log
(VELDRIS_FRAME_LOG, see host/window/FrameLog.h); a program without it still gets its load measured.
Needs xvfb, xdotool, GNU time and hyperfine (tools/ensure-deps.sh --with-bench)."""
import argparse
import json
import random
import statistics
import os
import shutil
import subprocess
import sys
import tempfile
import time

# One round of 20 keys: pen moves, a walk along the menu line and back out, a tile fill.
ROUND = (["Right", "Left"] * 4 + ["Escape", "Right", "Right", "Left", "Left", "Escape"] +
         ["z", "Right", "Return"] + ["Up", "Down", "Up"])
TICKS = os.sysconf("SC_CLK_TCK")


def free_display():
    for n in range(91, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return n
    sys.exit("no free X display number")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def status(pid, name):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    return 0


def percentile(values, p):
    s = sorted(values)
    return s[min(len(s) - 1, max(0, int(round(p / 100 * len(s) + 0.5)) - 1))]


def latencies(log_path):
    keys, presents, opened, first_present, count, costs = [], [], None, None, 0, []
    with open(log_path) as f:
        for line in f:
            parts = line.split()
            if parts[0] == "open":
                opened = (int(parts[1]), parts[2] if len(parts) > 2 else "?")
            elif parts[0] == "key":
                keys.append((int(parts[1]), int(parts[2])))
            elif parts[0] == "present":
                t = int(parts[1])
                first_present = first_present or t
                presents.append((t, int(parts[2]), parts[3] == "1"))
                count += 1
            elif parts[0] == "same":
                # The keys' frame was the one on the display already: from then on it shows them.
                presents.append((int(parts[1]), int(parts[2]), parts[3] == "1"))
            # What the frames of the keys measured cost to make: not the first frames, nor those
            # of F12's zooms before the keys.
            if parts[0] in ("present", "same") and len(parts) > 4 and keys:
                costs.append(int(parts[4]) / 1000.0)
    result, i = [], 0
    for t, queued in keys:
        while i < len(presents) and presents[i][0] < t:
            i += 1
        j = i
        while j < len(presents) and not (presents[j][1] >= queued and presents[j][2]):
            j += 1
        if j < len(presents):
            result.append((presents[j][0] - t) / 1000.0)
    return result, opened, first_present, count, costs


def run_headless(program, script, work):
    path = os.path.join(work, "script.keys")
    with open(path, "w") as f:
        f.write(script)
    best, most = None, 0
    for _ in range(3):
        elapsed, rss, _ = run_measured([program, "--no-title", "--headless", "--keys", path], work, check=True)
        best = elapsed if best is None else min(best, elapsed)
        most = max(most, rss)
    return best, most


def headless(program):
    work = tempfile.mkdtemp(prefix="veldris-headless-")
    try:
        start, start_rss = run_headless(program, "", work)
        print(f"headless start {start * 1000:.1f} ms to the end of an empty script, {start_rss:.1f} MB resident")
        # The script is read as the program goes: a script ten times as long takes no more memory.
        for name, script, keys in (("fast pen keys", "64" * 500000, 1000000),
                                   ("cursor pen keys", "{Right}{Left}" * 500000, 1000000),
                                   ("10 MB script", "64" * 5000000, 10000000)):
            elapsed, rss = run_headless(program, script, work)
            print(f"{name:15} {keys / (elapsed - start) / 1e6:.2f} million a second ({keys} keys in "
                  f"{elapsed:.2f} s), {rss:.1f} MB resident at most")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def landscape_job(seed):
    """A 24-pin landscape job as the program sends it: 80 bands of 192 columns, each sent four
    times, ended by a form feed."""
    job = bytearray(b"\x1bA\x08")
    for band in range(80):
        job += b"\x1b*\x21\x60\x03" + bytes(288)
        for y in range(199, 7, -1):
            column = bytes(((band * 7 + y + seed) & 0xFF, (y * 3) & 0xFF, (band ^ y) & 0xFF))
            job += column * 4
        job += b"\r\n"
    return bytes(job + b"\x1b2\x0c")


def run_measured(command, work, check=False):
    """Seconds and peak resident megabytes of one run, and its exit status; with `check` a run
    that fails ends the measuring. GNU time reports the program's own peak resident memory (a
    child of this interpreter would count the interpreter's pages it started with)."""
    report = os.path.join(work, "time.txt")
    t0 = time.perf_counter()
    done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + command, cwd=work,
                          stdout=subprocess.DEVNULL, stderr=None if check else subprocess.DEVNULL, check=check)
    elapsed = time.perf_counter() - t0
    with open(report) as f:
        rss = int(f.read().split()[-1]) / 1024
    return elapsed, rss, done.returncode


def oversized_files(program):
    """Peak memory and time of the program meeting files far larger than their formats hold (2 GB,
    sparse: nothing is written to the disk) and a key script that is a device."""
    work = tempfile.mkdtemp(prefix="veldris-files-")
    cases = (("a 2 GB slide file loaded", "SHOW.SLD", "d6666yd{Enter}{Esc}x"),
             ("a 2 GB VELDRIS.PAT at start", "VELDRIS.PAT", "d6666"),
             ("a 2 GB part image imported", "PART.CGA", "d6666i{Enter} 66 "))
    try:
        for name, file, keys in cases:
            path = os.path.join(work, file)
            with open(path, "wb") as f:
                f.truncate(2 << 30)
            elapsed, rss, _ = run_measured([program, "--no-title", "--headless", "--keys-text", keys], work)
            os.remove(path)
            print(f"{name:30} {elapsed * 1000:8.1f} ms, {rss:.1f} MB resident at most")
        os.symlink("/dev/zero", os.path.join(work, "zeros"))
        elapsed, rss, status = run_measured([program, "--no-title", "--headless", "--keys", "zeros"], work)
        print(f"{'--keys naming /dev/zero':30} {elapsed * 1000:8.1f} ms, {rss:.1f} MB resident at most "
              f"(exit status {status})")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def print_preview(program):
    work = tempfile.mkdtemp(prefix="veldris-preview-")
    try:
        with open(os.path.join(work, "ZEROS.PRN"), "wb") as f:
            f.write(bytes(100 << 20))
        with open(os.path.join(work, "JOBS.PRN"), "wb") as f:
            for seed in range(70):
                f.write(landscape_job(seed))
        size = os.path.getsize(os.path.join(work, "JOBS.PRN")) / (1 << 20)
        for name, command in (("100 MB of zeros", ["ZEROS.PRN", "zeros.pdf"]),
                              (f"70 jobs, {size:.0f} MB", ["JOBS.PRN", "jobs.pdf"]),
                              ("70 jobs, PNG", ["JOBS.PRN", "jobs.png"]),
                              ("70 jobs, sheet 70", ["--pages", "70", "JOBS.PRN", "last.png"])):
            elapsed, rss, status = run_measured([program, "print-preview"] + command, work)
            print(f"preview {name:18} {elapsed:.2f} s, {rss:.1f} MB resident at most (exit status {status})")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", choices=["headless", "preview", "files", "window", "start", "batch"])
    ap.add_argument("--program", default=os.path.join(here, "..", "build", "app", "veldris"))
    ap.add_argument("--anchor", help="another build of the program, measured beside it")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--keys", type=int, default=1000)
    ap.add_argument("--rate", type=float, default=20.0)
    ap.add_argument("--idle", type=float, default=10.0)
    ap.add_argument("--size", default="1920x1080x24")
    ap.add_argument("--frame-log", help="keep the window's measuring log in this file")
    ap.add_argument("--zoom", default="1", help="the view's zooms to measure the window at, as 1,2,4,8")
    ap.add_argument("--wrap", default="", help="a command to run the program under, e.g. 'perf record -g -o w.data'")
    args = ap.parse_args()
    args.program = os.path.abspath(args.program)
    args.anchor = os.path.abspath(args.anchor) if args.anchor else None
    print(f"program        {args.program}")
    if args.anchor:
        print(f"anchor         {args.anchor}")
    print(f"machine        {os.cpu_count()} processors, {cpu_model()}, load {os.getloadavg()[0]:.1f}")
    if args.only in (None, "headless", "preview", "files", "batch") and not os.path.exists("/usr/bin/time"):
        sys.exit("/usr/bin/time is missing: tools/ensure-deps.sh --with-bench")
    if args.only in (None, "headless"):
        headless(args.program)
    if args.only in (None, "preview"):
        print_preview(args.program)
    if args.only in (None, "files"):
        oversized_files(args.program)
    if args.only == "start":
        start(args)
    if args.only == "batch":
        batch(args)
    if args.only in (None, "window"):
        for round_ in range(args.rounds if args.anchor else 1):
            for program in [args.program] + ([args.anchor] if args.anchor else []):
                if args.anchor:
                    print(f"--- round {round_ + 1}: {os.path.basename(program)}")
                for zoom in zooms(args):
                    window(args, program, zoom)


def zooms(args):
    chosen = [int(z) for z in args.zoom.split(",")]
    for zoom in chosen:
        if zoom not in (1, 2, 4, 8):
            sys.exit(f"--zoom takes 1, 2, 4 and 8, not {zoom}")
    return chosen


def hyperfine(commands, work, runs, warmup, shell, prepare=None):
    """The mean and the median seconds of each command, by hyperfine."""
    if not shutil.which("hyperfine"):
        sys.exit("hyperfine is missing: tools/ensure-deps.sh --with-bench")
    report = os.path.join(work, "hyperfine.json")
    line = ["hyperfine", "--runs", str(runs), "--warmup", str(warmup), "--export-json", report, "--style", "none"]
    if not shell:
        line.append("-N")
    if prepare:
        line += ["--prepare", prepare]
    run = subprocess.run(line + commands, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        sys.exit(f"hyperfine failed: {run.stderr}")
    with open(report) as f:
        results = json.load(f)["results"]
    return [(r["mean"], r["median"]) for r in results]


def rounds_of(args, names, commands, work, runs, warmup, shell, prepare=None):
    """Each round times every command, in an order turned by one each round; the medians by name."""
    medians = {name: [] for name in names}
    for round_ in range(args.rounds):
        turn = round_ % len(names)
        order = list(range(turn, len(names))) + list(range(turn))
        timed = hyperfine([commands[i] for i in order], work, runs, warmup, shell, prepare)
        for i, (_, median) in zip(order, timed):
            medians[names[i]].append(median)
        print(f"round {round_ + 1}        " + ", ".join(f"{names[i]} {timed[order.index(i)][1] * 1000:.1f} ms"
                                                      for i in range(len(names))))
    return {name: statistics.median(values) for name, values in medians.items()}, medians


def start(args):
    work = tempfile.mkdtemp(prefix="veldris-start-")
    try:
        names = ["/bin/true", "headless", "--version"]
        commands = ["/bin/true", f"{args.program} --no-title --headless --keys-text ''", f"{args.program} --version"]
        if args.anchor:
            names += ["anchor headless", "anchor --version"]
            commands += [f"{args.anchor} --no-title --headless --keys-text ''", f"{args.anchor} --version"]
        median, per_round = rounds_of(args, names, commands, work, 200, 20, shell=False)
        print("start          medians of the rounds (hyperfine, no shell, 200 runs each):")
        for name in names:
            ratio = [value / true for value, true in zip(per_round[name], per_round["/bin/true"])]
            print(f"  {name:16} {median[name] * 1000:6.2f} ms, {statistics.median(ratio):.1f} x /bin/true")
        if args.anchor:
            ratio = [a / b for a, b in zip(per_round["anchor headless"], per_round["headless"])]
            print(f"  headless start {statistics.median(ratio):.1f} x faster than the anchor's")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def write_pictures(folder, count):
    """`count` different picture files: a dozen boxes of patterns each, as a drawing has."""
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(1)
    for n in range(count):
        memory = bytearray(16384)
        for _ in range(12):
            x0, w = rng.randrange(0, 80), rng.randrange(1, 20)
            y0, h = rng.randrange(0, 200), rng.randrange(1, 60)
            value = rng.choice([0xFF, 0xAA, 0x55, 0xF0])
            for y in range(y0, min(200, y0 + h)):
                row = (y % 2) * 8192 + (y // 2) * 80
                memory[row + x0:row + min(80, x0 + w)] = bytes([value]) * (min(80, x0 + w) - x0)
        with open(os.path.join(folder, f"P{n:04d}.PIK"), "wb") as f:
            f.write(bytes([0xFD, 0x00, 0xB8, 0, 0, 0x00, 0x40]) + memory)


def peak_memory(program, work, folder):
    shutil.rmtree(os.path.join(work, "out"), ignore_errors=True)
    files = sorted(os.path.join(folder, name) for name in os.listdir(folder))
    return run_measured([program, "convert"] + files + ["--to", "out/"], work, check=True)[1]


def batch(args):
    work = tempfile.mkdtemp(prefix="veldris-batch-")
    try:
        write_pictures(os.path.join(work, "pik"), 1000)
        names = ["batch", "xargs -P4"]
        commands = [f"{args.program} convert pik/*.PIK --to out/",
                    f"ls pik/*.PIK | xargs -P4 -I@ {args.program} convert @ --to out/"]
        if args.anchor:
            names.append("anchor batch")
            commands.append(f"{args.anchor} convert pik/*.PIK --to out/")
        median, per_round = rounds_of(args, names, commands, work, 3, 0, shell=True, prepare="rm -rf out && sync")
        print("batch          1,000 pictures to PNG, medians of the rounds (hyperfine, 3 runs each):")
        for name in names:
            print(f"  {name:16} {median[name]:.3f} s")
        for other in names[1:]:
            ratio = [o / b for o, b in zip(per_round[other], per_round["batch"])]
            print(f"  batch {statistics.median(ratio):.1f} x faster than {other} "
                  f"(rounds: {', '.join(f'{r:.1f}' for r in ratio)})")
        write_pictures(os.path.join(work, "pik4000"), 4000)
        for name, program in [("batch", args.program)] + ([("anchor batch", args.anchor)] if args.anchor else []):
            small = peak_memory(program, work, os.path.join(work, "pik"))
            large = peak_memory(program, work, os.path.join(work, "pik4000"))
            print(f"  {name:16} {small:.1f} MB resident at most for 1,000 pictures, {large:.1f} MB for 4,000")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def window(args, program_path, zoom=1):
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: tools/ensure-deps.sh --with-bench")

    display = free_display()
    work = tempfile.mkdtemp(prefix="veldris-measure-")
    log_path = os.path.join(work, "frames.log")
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", args.size, "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=f":{display}", VELDRIS_FRAME_LOG=log_path)
    env.pop("SDL_VIDEODRIVER", None)
    program = None
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        started = time.time()
        program = subprocess.Popen(args.wrap.split() + [program_path, "--no-title"], cwd=work, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--classname",
                                 os.path.basename(program_path)], env=env,
                                capture_output=True, text=True, timeout=30).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, timeout=10)
        time.sleep(1.0)  # past start-up
        # F12 once for 2x, twice for 4x, three times for 8x.
        steps = {1: 0, 2: 1, 4: 2, 8: 3}[zoom]
        if steps:
            subprocess.run(["xdotool", "key", "--delay", "100"] + ["F12"] * steps, env=env, timeout=10)
            time.sleep(0.5)
            title = subprocess.run(["xdotool", "getwindowname", window], env=env, capture_output=True,
                                   text=True, timeout=10).stdout.strip()
            if not title.endswith(f"{zoom}\u00d7"):
                sys.exit(f"the window's title is {title!r}, not at {zoom}x")

        idle_from = cpu_seconds(program.pid)
        time.sleep(args.idle)
        idle_cpu = (cpu_seconds(program.pid) - idle_from) / args.idle * 100
        idle_rss = status(program.pid, "VmRSS") / 1024

        keys = (ROUND * (args.keys // len(ROUND) + 1))[:args.keys]
        delay_ms = int(1000 / args.rate)
        busy_from, t0 = cpu_seconds(program.pid), time.time()
        typing = subprocess.Popen(["xdotool", "key", "--delay", str(delay_ms)] + keys, env=env)
        peak_rss = threads = 0
        while typing.poll() is None:
            peak_rss = max(peak_rss, status(program.pid, "VmRSS") / 1024)
            threads = max(threads, status(program.pid, "Threads"))
            time.sleep(0.2)
        time.sleep(0.3)
        busy_cpu = (cpu_seconds(program.pid) - busy_from) / (time.time() - t0) * 100
        peak_rss = max(peak_rss, status(program.pid, "VmRSS") / 1024)
    finally:
        if program:
            if args.wrap:
                program.terminate()  # the wrapper writes its results when the program ends
            else:
                program.kill()
            program.wait()
        xvfb.terminate()
        xvfb.wait()

    if len(zooms(args)) > 1:
        print(f"--- window at {zoom}x")
    print(f"idle           {idle_cpu:.2f} % of one core, {idle_rss:.1f} MB resident")
    print(f"{args.rate:g} keys/s     {busy_cpu:.2f} % of one core, {peak_rss:.1f} MB resident at most, "
          f"{threads} threads")
    if os.path.exists(log_path) and os.path.getsize(log_path):
        lat, opened, first_present, presents, costs = latencies(log_path)
        if opened:
            print(f"renderer       {opened[1]}")
        if first_present:
            print(f"first frame    {(first_present / 1e6 - started) * 1000:.1f} ms after the start")
        if lat:
            print(f"key to frame   {len(lat)} keys: median {percentile(lat, 50):.2f} ms, "
                  f"99th percentile {percentile(lat, 99):.2f} ms, worst {max(lat):.2f} ms "
                  f"({presents} presents)")
        if costs:
            print(f"frame cost     {len(costs)} frames: median {percentile(costs, 50):.2f} ms, "
                  f"99th percentile {percentile(costs, 99):.2f} ms, worst {max(costs):.2f} ms, "
                  f"mean {sum(costs) / len(costs):.2f} ms")
    if args.frame_log and os.path.exists(log_path):
        shutil.copyfile(log_path, args.frame_log)
    shutil.rmtree(work, ignore_errors=True)


def cpu_model():
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return "?"


if __name__ == "__main__":
    main()
