#!/usr/bin/env python3
"""Paired whole-process timing of zemta against its peers; run through scripts/bench.sh.

Each row runs its two commands in turn, A B A B ..., and takes the median of the pair-by-pair
ratios A/B, so that a comparison holds while the machine's speed drifts. Wall time is taken
around each process from its start to its reaping. Peak memory is the maximum resident set size
that GNU time reports, in runs of their own: a process started from this script would count
this script's own memory in its peak.
"""

import argparse
import os
import re
import statistics
import sys
import time

MIB = 1024 * 1024
LOG_SIZE = 64 * MIB


PEAK_RUNS = 5
GNU_TIME = "/usr/bin/time"


def run(argv, env, stdout=os.devnull):
    """Runs one process; returns its wall seconds and exit status."""
    actions = [
        (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, stdout, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
    ]
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    wall = (time.perf_counter_ns() - start) / 1e9
    return wall, os.waitstatus_to_exitcode(status)


class Command:
    def __init__(self, label, argv, env=None, stdout=os.devnull):
        self.label = label
        self.argv = argv
        self.env = dict(os.environ, **(env or {}))
        self.stdout = stdout

    def once(self):
        wall, status = run(self.argv, self.env, self.stdout)
        if status != 0:
            sys.exit(f"bench: '{self.label}' exited with {status}")
        return wall

    def peak(self, scratch):
        """The median peak resident set size in KiB over a few runs of its own."""
        report = os.path.join(scratch, "peak.txt")
        peaks = []
        for _ in range(PEAK_RUNS):
            _, status = run([GNU_TIME, "-f", "%M", "-o", report] + self.argv, self.env, self.stdout)
            if status != 0:
                sys.exit(f"bench: '{self.label}' exited with {status}")
            with open(report) as text:
                peaks.append(int(text.read().split()[-1]))
        os.remove(report)
        return int(statistics.median(peaks))


def standin_nanoseconds(path):
    """The nanoseconds that the stand-in's entry points reported since the file was last read."""
    try:
        with open(path) as times:
            total = sum(int(line.split()[1]) for line in times if len(line.split()) == 2)
    except FileNotFoundError:
        return 0
    os.remove(path)
    return total


def measure(a, b, pairs, warmup, scratch):
    for _ in range(warmup):
        a.once()
        b.once()
    walls_a, walls_b, ratios = [], [], []
    for _ in range(pairs):
        wall_a = a.once()
        wall_b = b.once()
        walls_a.append(wall_a)
        walls_b.append(wall_b)
        ratios.append(wall_a / wall_b)
    median = statistics.median
    return {
        "a": median(walls_a),
        "b": median(walls_b),
        "ratio": median(ratios),
        "peak_a": a.peak(scratch),
        "peak_b": b.peak(scratch),
    }


def standin_share(command, times_path, runs):
    """Median milliseconds the stand-in's entry points spent per run, and their median share of the
    run's wall time, in runs of their own (the stand-in then writes a line per call)."""
    timed = Command(command.label, command.argv, dict(command.env, ZEMTA_STANDIN_TIMES=times_path))
    standin_nanoseconds(times_path)
    spent, shares = [], []
    for _ in range(runs):
        wall = timed.once()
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zemta", required=True)
    parser.add_argument("--nvme", required=True)
    parser.add_argument("--xxd", required=True)
    parser.add_argument("--scratch", required=True)
    parser.add_argument("--pairs", type=int, default=30)
    options = parser.parse_args()
    zemta, pairs, scratch = options.zemta, options.pairs, options.scratch

    print(f"{os.cpu_count()} processors, load average {os.getloadavg()[0]:.2f}; "
          f"median of {pairs} pairs, A and B in turn")
    checks = []  # (what, value, target, lower is better)

    def row(title, a, b, target, warmup=3, count=pairs):
        result = measure(a, b, count, warmup, scratch)
        print(f"\n{title}")
        print(f"  A {a.label:<44} {result['a'] * 1000:10.2f} ms {result['peak_a']:9d} KiB")
        print(f"  B {b.label:<44} {result['b'] * 1000:10.2f} ms {result['peak_b']:9d} KiB")
        checks.append((f"{a.label} / {b.label}, time", result["ratio"], target))
        return result

    nvme = Command("nvme version", [options.nvme, "version"])
    for label, words, target in (("zemta version", ["version"], 0.6),
                                 ("zemta help", ["help"], 0.7),
                                 ("zemta show -orvexssd (2 drives)", ["show", "-orvexssd"], 0.8)):
        result = row(f"{label} against nvme version", Command(label, [zemta] + words, {"ZEMTA_STANDIN_DRIVES": "2"}),
                     nvme, target)
        checks.append((f"{label} / nvme version, peak memory", result["peak_a"] / result["peak_b"], 1.0))

    times_path = os.path.join(scratch, "standin-times.txt")
    show_all = [zemta, "show", "-all", "-orvexssd"]
    many_drives = Command("show -all, 64 drives", show_all, {"ZEMTA_STANDIN_DRIVES": "64"})
    two_drives = Command("show -all, 2 drives", show_all, {"ZEMTA_STANDIN_DRIVES": "2"})
    row("show -all -orvexssd, 64 drives against 2 drives", many_drives, two_drives, 6.0)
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
    result = row(f"dump -nlog of a {LOG_SIZE // MIB} MiB log ({digits} hexadecimal digits) against xxd -r -p",
                 Command("zemta dump -destination F -orvexssd 0 -nlog", dump, dump_env),
                 Command("xxd -r -p of the same text into a file", [options.xxd, "-r", "-p", hex_path],
                         stdout=decoded),
                 1.0, warmup=1)
    checks.append((f"zemta dump, peak memory / the log ({LOG_SIZE // MIB} MiB)", result["peak_a"] * 1024 / LOG_SIZE,
                   6.0))
    exact = os.path.getsize(dumped) == LOG_SIZE and same_bytes(dumped, decoded)
    print(f"  the dumped file {'is' if exact else 'is NOT'} byte for byte the bytes that xxd decoded")

    print(f"\n{'ratio':<84} {'value':>7} {'target':>8}")
    short = []
    for what, value, target in checks:
        met = value <= target
        print(f"{what:<84} {value:7.2f} {'<= ' + format(target, '.2f'):>8}  {'met' if met else 'SHORT'}")
        if not met:
            short.append(what)
    if not exact:
        short.append("the dumped file is not byte-exact")
    print()
    print("every target met" if not short else "short of target: " + "; ".join(short))


if __name__ == "__main__":
    main()
