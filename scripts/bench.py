#!/usr/bin/env python3
"""Paired whole-process timing of zemta against its peers; run through scripts/bench.sh.

Each row runs its two commands in turn, the order alternating from pair to pair (A B, B A, ...),
and reduces every pair to its ratios A/B: wall time, taken around each process from its start to
its reaping, and CPU time, the user and system time of the reaped process. A row reports the
median and the quartiles of its pairs' ratios; while the quartiles of the wall ratio lie further
apart than a set share of the median, it takes further batches of pairs, up to a cap of pairs and
of seconds. A time target counts as met only when the upper quartile of the wall ratios is within
it, as short only when the lower quartile is beyond it, and as not shown otherwise.

Peak memory is the maximum resident set size that GNU time reports, in runs of their own: a
process started from this script would count this script's own memory in its peak.
"""

import argparse
import json
import os
import re
import shlex
import statistics
import subprocess
import sys
import time

MIB = 1024 * 1024
LOG_SIZE = 64 * MIB

PEAK_RUNS = 5
GNU_TIME = "/usr/bin/time"

BATCH = 10  # pairs added at a time while a row's spread is wide
SPREAD = 0.10  # widest interquartile range of the wall ratios, as a share of their median
ROW_SECONDS = 150  # a row takes no further batch that would run it past this

VERDICT_RULE = ("a time target is met when the upper quartile of the pairs' wall ratios is within it, "
                "short when the lower quartile is beyond it, and not shown otherwise; "
                f"peak memory is the median of {PEAK_RUNS} runs of each command")


def run(argv, env, stdout=os.devnull):
    """Runs one process; returns its wall seconds, its CPU seconds (user and system) and exit status."""
    actions = [
        (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, stdout, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
    ]
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    wall = (time.perf_counter_ns() - start) / 1e9
    return wall, usage.ru_utime + usage.ru_stime, os.waitstatus_to_exitcode(status)


class Command:
    def __init__(self, label, argv, env=None, stdout=os.devnull):
        self.label = label
        self.argv = argv
        self.env = dict(os.environ, **(env or {}))
        self.stdout = stdout

    def once(self):
        """Wall and CPU seconds of one run."""
        wall, cpu, status = run(self.argv, self.env, self.stdout)
        if status != 0:
            sys.exit(f"bench: '{self.label}' exited with {status}")
        return wall, cpu

    def peak(self, scratch):
        """The median peak resident set size in KiB over a few runs of its own."""
        report = os.path.join(scratch, "peak.txt")
        peaks = []
        for _ in range(PEAK_RUNS):
            _, _, status = run([GNU_TIME, "-f", "%M", "-o", report] + self.argv, self.env, self.stdout)
            if status != 0:
                sys.exit(f"bench: '{self.label}' exited with {status}")
            with open(report) as text:
                peaks.append(int(text.read().split()[-1]))
        os.remove(report)
        return int(statistics.median(peaks))


def quartiles(values):
    """Lower quartile, median and upper quartile."""
    if len(values) == 1:
        return values[0], values[0], values[0]
    q1, q2, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, q2, q3


def verdict(ratios, target):
    """"met" when the upper quartile is within the target, "SHORT" when the lower quartile is beyond
    it, "not shown" when the quartiles straddle it."""
    q1, _, q3 = quartiles(ratios)
    if q3 <= target:
        return "met"
    return "SHORT" if q1 > target else "not shown"


def wide(ratios, spread):
    q1, q2, q3 = quartiles(ratios)
    return q3 - q1 > spread * q2


class Pairs:
    """The runs of one row, pair by pair."""

    def __init__(self):
        self.wall_a, self.wall_b, self.cpu_a, self.cpu_b = [], [], [], []

    def add(self, a, b):
        # Alternating the order keeps the one that runs first (after the other's exit) from
        # carrying a bias of its own.
        if len(self.wall_a) % 2 == 0:
            (wall_a, cpu_a), (wall_b, cpu_b) = a.once(), b.once()
        else:
            (wall_b, cpu_b), (wall_a, cpu_a) = b.once(), a.once()
        self.wall_a.append(wall_a)
        self.wall_b.append(wall_b)
        self.cpu_a.append(cpu_a)
        self.cpu_b.append(cpu_b)

    def count(self):
        return len(self.wall_a)

    def wall_ratios(self):
        return [a / b for a, b in zip(self.wall_a, self.wall_b)]

    def cpu_ratios(self):
        # A process too short for the kernel to charge it any time gives no ratio.
        return [a / b for a, b in zip(self.cpu_a, self.cpu_b) if b > 0]


def measure(a, b, pairs, max_pairs, spread, warmup, seconds=ROW_SECONDS, clock=time.monotonic):
    """Runs the pairs of one row: the given count, then batches while the wall ratios spread wide,
    as long as a batch keeps the row within the pairs and the seconds given."""
    for _ in range(warmup):
        a.once()
        b.once()
    taken = Pairs()
    start = clock()
    for _ in range(pairs):
        taken.add(a, b)
    while taken.count() < max_pairs and wide(taken.wall_ratios(), spread):
        batch = min(BATCH, max_pairs - taken.count())
        spent = clock() - start
        if spent + spent / taken.count() * batch > seconds:
            break
        for _ in range(batch):
            taken.add(a, b)
    return taken


def standin_nanoseconds(path):
    """The nanoseconds that the stand-in's entry points reported since the file was last read."""
    try:
        with open(path) as times:
            total = sum(int(line.split()[1]) for line in times if len(line.split()) == 2)
    except FileNotFoundError:
        return 0
    os.remove(path)
    return total


def standin_share(command, times_path, runs):
    """Median milliseconds the stand-in's entry points spent per run, and their median share of the
    run's wall time, in runs of their own (the stand-in then writes a line per call)."""
    timed = Command(command.label, command.argv, dict(command.env, ZEMTA_STANDIN_TIMES=times_path))
    standin_nanoseconds(times_path)
    spent, shares = [], []
    for _ in range(runs):
        wall, _ = timed.once()
        inside = standin_nanoseconds(times_path) / 1e9
        spent.append(inside)
        shares.append(inside / wall)
    return statistics.median(spent) * 1000, statistics.median(shares) * 100


def hex_text_of_answer(answer_path, hex_path):
    """Writes the payload's hexadecimal text of the recorded answer to a file; returns its length."""
    with open(answer_path, "rb") as answer:
        text = answer.read()
    found = re.search(rb'<Property category="payload"[^>]*? value="([0-9A-Fa-f]*)"', text)
    if not found:
        sys.exit("bench: the recorded answer holds no payload")
    with open(hex_path, "wb") as out:
        out.write(memoryview(text)[found.start(1):found.end(1)])
    return found.end(1) - found.start(1)


def same_bytes(path_a, path_b):
    with open(path_a, "rb") as a, open(path_b, "rb") as b:
        while True:
            block_a = a.read(MIB)
            block_b = b.read(MIB)
            if block_a != block_b:
                return False
            if not block_a:
                return True


def cache_value(build, name):
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            key, _, value = line.rstrip("\n").partition("=")
            if key.split(":")[0] == name:
                return value
    return ""


def options_of(command, dropped):
    """The options of a compiler or linker command line, without those that name files or macros
    of the project."""
    words = shlex.split(command)[1:]
    kept, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-MT", "-MF", "-isystem"):
            skip = True
        elif word.startswith("-") and not word.startswith(dropped):
            kept.append(word)
    return " ".join(kept)


def describe_build(build):
    """The build type, the compiler and the options that built the measured zemta."""
    kind = cache_value(build, "CMAKE_BUILD_TYPE")
    compiler = cache_value(build, "CMAKE_CXX_COMPILER")
    version = subprocess.run([compiler, "--version"], capture_output=True, text=True).stdout.splitlines()
    with open(os.path.join(build, "compile_commands.json")) as commands:
        compile_line = next(entry["command"] for entry in json.load(commands)
                            if entry["file"].endswith(os.path.join("tool", "main.cpp")))
    lines = subprocess.run(["ninja", "-C", build, "-t", "commands", "bin/zemta"], capture_output=True,
                           text=True, check=True).stdout.splitlines()
    link_line = lines[-1].strip(": &")
    compile_options = options_of(compile_line, ("-I", "-M", "-c", "-DBOOST_"))
    link_options = options_of(link_line, ("-l", "-L"))
    return (f"measured build: {kind} in {build}, {version[0] if version else compiler}\n"
            f"  compiled with {compile_options}\n  linked with {link_options}\n"
            "  (scripts/show-drives.sh, the README's first command, builds RelWithDebInfo into build/local)")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zemta", required=True)
    parser.add_argument("--nvme", required=True)
    parser.add_argument("--xxd", required=True)
    parser.add_argument("--scratch", required=True)
    parser.add_argument("--build", help="the build folder of the measured zemta, to report how it was built")
    parser.add_argument("--pairs", type=int, default=30)
    parser.add_argument("--max-pairs", type=int, help="the most pairs a row takes (default 8 times --pairs)")
    parser.add_argument("--spread", type=float, default=SPREAD,
                        help="the interquartile range of a row's wall ratios, as a share of their median, "
                             "beyond which the row takes more pairs")
    options = parser.parse_args()
    zemta, pairs, scratch = options.zemta, options.pairs, options.scratch
    max_pairs = max(pairs, options.max_pairs or 8 * pairs)
    if pairs < 1:
        sys.exit("bench: at least one pair is needed")
    began = time.monotonic()

    if options.build:
        print(describe_build(options.build))
    print(f"{os.cpu_count()} processors, load average {os.getloadavg()[0]:.2f} at the start")
    print(f"each row: {pairs} pairs, A and B in turn, the order alternating; batches of {BATCH} more "
          f"up to {max_pairs} pairs (and {ROW_SECONDS} s) while the quartiles of the wall ratio lie "
          f"further apart than {options.spread:.0%} of its median")
    timed = []  # (what, pairs, target)
    memory = []  # (what, value, target)

    def row(title, short, a, b, target, warmup=3):
        taken = measure(a, b, pairs, max_pairs, options.spread, warmup)
        peak_a, peak_b = a.peak(scratch), b.peak(scratch)
        median = statistics.median
        print(f"\n{title}: {taken.count()} pairs")
        for name, command, walls, cpus, peak in (("A", a, taken.wall_a, taken.cpu_a, peak_a),
                                                  ("B", b, taken.wall_b, taken.cpu_b, peak_b)):
            print(f"  {name} {command.label:<44} {median(walls) * 1000:10.2f} ms wall "
                  f"{median(cpus) * 1000:10.2f} ms CPU {peak:9d} KiB")
        timed.append((short, taken, target))
        return peak_a, peak_b

    nvme = Command("nvme version", [options.nvme, "version"])
    for label, words, target in (("zemta version", ["version"], 0.6),
                                 ("zemta help", ["help"], 0.7),
                                 ("zemta show -orvexssd (2 drives)", ["show", "-orvexssd"], 0.8)):
        peak_a, peak_b = row(f"{label} against nvme version", f"{label} / nvme version",
                             Command(label, [zemta] + words, {"ZEMTA_STANDIN_DRIVES": "2"}), nvme, target)
        memory.append((f"{label} / nvme version", peak_a / peak_b, 1.0))

    times_path = os.path.join(scratch, "standin-times.txt")
    show_all = [zemta, "show", "-all", "-orvexssd"]
    many_drives = Command("show -all, 64 drives", show_all, {"ZEMTA_STANDIN_DRIVES": "64"})
    two_drives = Command("show -all, 2 drives", show_all, {"ZEMTA_STANDIN_DRIVES": "2"})
    row("show -all -orvexssd, 64 drives against 2 drives", "show -all, 64 drives / 2 drives",
        many_drives, two_drives, 6.0)
    for command in (many_drives, two_drives):
        spent, share = standin_share(command, times_path, pairs)
        print(f"  the stand-in's own work in {command.label} (its SendXMLMessage and ReceiveXMLMessage): "
              f"{spent:.2f} ms, {share:.0f}% of the run")

    # The dump: the stand-in serves one drive's log of LOG_SIZE bytes as hexadecimal text.
    dump_env = {"ZEMTA_STANDIN_LOG_SIZE": str(LOG_SIZE)}
    dumped = os.path.join(scratch, "zemta.bin")
    decoded = os.path.join(scratch, "xxd.bin")
    hex_path = os.path.join(scratch, "log.hex")
    answer_path = os.path.join(scratch, "answer.xml")
    dump = [zemta, "dump", "-destination", dumped, "-orvexssd", "0", "-nlog"]
    Command("recording the answer", dump, dict(dump_env, ZEMTA_STANDIN_ANSWER=answer_path)).once()
    digits = hex_text_of_answer(answer_path, hex_path)
    os.remove(answer_path)
    peak_a, _ = row(f"dump -nlog of a {LOG_SIZE // MIB} MiB log ({digits} hexadecimal digits) against xxd -r -p",
                    f"zemta dump of {LOG_SIZE // MIB} MiB / xxd -r -p",
                    Command("zemta dump -destination F -orvexssd 0 -nlog", dump, dump_env),
                    Command("xxd -r -p of the same text into a file", [options.xxd, "-r", "-p", hex_path],
                            stdout=decoded),
                    1.0, warmup=1)
    memory.append((f"zemta dump / the log ({LOG_SIZE // MIB} MiB)", peak_a * 1024 / LOG_SIZE, 6.0))
    exact = os.path.getsize(dumped) == LOG_SIZE and same_bytes(dumped, decoded)
    print(f"  the dumped file {'is' if exact else 'is NOT'} byte for byte the bytes that xxd decoded")

    print(f"\nload average {os.getloadavg()[0]:.2f} at the end, {time.monotonic() - began:.0f} s in all")
    print(f"verdict: {VERDICT_RULE}")
    short, unshown = [], []
    print(f"\n{'time ratio A/B':<46} {'pairs':>5}  {'wall Q1':>7} {'median':>7} {'Q3':>7}  "
          f"{'CPU Q1':>7} {'median':>7} {'Q3':>7}  {'target':>8}")
    for what, taken, target in timed:
        wall = quartiles(taken.wall_ratios())
        cpu_ratios = taken.cpu_ratios()
        cpu = "{:7.2f} {:7.2f} {:7.2f}".format(*quartiles(cpu_ratios)) if cpu_ratios else f"{'-':>23}"
        found = verdict(taken.wall_ratios(), target)
        if found == "SHORT":
            short.append(what)
        elif found == "not shown":
            unshown.append(what)
        print(f"{what:<46} {taken.count():5d}  {wall[0]:7.2f} {wall[1]:7.2f} {wall[2]:7.2f}  {cpu}"
              f"  {'<= ' + format(target, '.2f'):>8}  {found}")
    print(f"\n{'peak memory ratio':<46} {'runs':>5}  {'median':>7}  {'target':>8}")
    for what, value, target in memory:
        met = value <= target
        print(f"{what:<46} {PEAK_RUNS:5d}  {value:7.2f}  {'<= ' + format(target, '.2f'):>8}  "
              f"{'met' if met else 'SHORT'}")
        if not met:
            short.append(f"{what}, peak memory")
    if not exact:
        short.append("the dumped file is not byte-exact")
    print()
    if not short and not unshown:
        print("every target met")
    if short:
        print("short of target: " + "; ".join(short))
    if unshown:
        print("not shown by these figures (their quartiles straddle the target): " + "; ".join(unshown))


if __name__ == "__main__":
    main()
