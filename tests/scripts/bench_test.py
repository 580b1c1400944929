#!/usr/bin/env python3
"""Checks the pairing, the statistics, the stopping rule and the verdict of scripts/bench.py with
commands whose times are given, and its timing of a real child process."""
import os
import sys
import unittest

# The import writes no byte-code beside the script: the clone stays as it was checked out.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import bench  # noqa: E402


class Scripted:
    """A command whose runs take the given (wall, CPU) seconds in turn, the last one repeating; each
    run is written to a shared log and moves a shared clock on by its wall time."""

    def __init__(self, name, times, log, clock):
        self.name, self.times, self.log, self.clock = name, list(times), log, clock

    def once(self):
        wall, cpu = self.times.pop(0) if len(self.times) > 1 else self.times[0]
        self.log.append(self.name)
        self.clock[0] += wall
        return wall, cpu


def scripted(times_a, times_b):
    log, clock = [], [0.0]
    return Scripted("A", times_a, log, clock), Scripted("B", times_b, log, clock), log, clock


class Pairing(unittest.TestCase):
    def test_order_alternates_and_each_ratio_is_a_over_b(self):
        a, b, log, clock = scripted([(1.0, 0.5), (2.0, 1.0), (3.0, 1.5), (4.0, 2.0)],
                                    [(10.0, 1.0), (20.0, 2.0), (30.0, 3.0), (40.0, 4.0)])
        taken = bench.measure(a, b, pairs=4, max_pairs=4, spread=0.1, warmup=0, clock=lambda: clock[0])
        self.assertEqual(log, ["A", "B", "B", "A", "A", "B", "B", "A"])
        self.assertEqual(taken.wall_ratios(), [0.1, 0.1, 0.1, 0.1])
        self.assertEqual(taken.cpu_ratios(), [0.5, 0.5, 0.5, 0.5])

    def test_warmup_runs_are_not_counted(self):
        a, b, log, clock = scripted([(100.0, 100.0), (1.0, 1.0)], [(1.0, 1.0)])
        taken = bench.measure(a, b, pairs=3, max_pairs=3, spread=0.1, warmup=1, clock=lambda: clock[0])
        self.assertEqual(len(log), 8)
        self.assertEqual(taken.count(), 3)
        self.assertEqual(taken.wall_ratios(), [1.0, 1.0, 1.0])

    def test_a_process_charged_no_cpu_gives_no_cpu_ratio(self):
        taken = bench.Pairs()
        taken.wall_a, taken.wall_b = [1.0, 1.0], [2.0, 2.0]
        taken.cpu_a, taken.cpu_b = [0.5, 0.5], [0.0, 1.0]
        self.assertEqual(taken.cpu_ratios(), [0.5])


class MorePairs(unittest.TestCase):
    # B alternates between two wall times, so the ratios spread as wide as asked.
    def row(self, b_walls, pairs, max_pairs, seconds=1e9):
        a, b, _, clock = scripted([(1.0, 1.0)], [(wall, 1.0) for wall in b_walls])
        return bench.measure(a, b, pairs, max_pairs, spread=0.10, warmup=0, seconds=seconds,
                             clock=lambda: clock[0]).count()

    def test_narrow_spread_takes_the_given_pairs(self):
        self.assertEqual(self.row([1.0] * 30 + [3.0] * 500, pairs=30, max_pairs=240), 30)

    def test_wide_spread_takes_batches_up_to_the_cap(self):
        self.assertEqual(self.row([1.0, 2.0] * 300, pairs=30, max_pairs=240), 240)
        self.assertEqual(self.row([1.0, 2.0] * 300, pairs=30, max_pairs=45), 45)

    def test_batches_stop_once_the_spread_narrows(self):
        # 10 spread pairs, then steady ones: the quartiles close in after a few batches.
        walls = [1.0, 2.0] * 5 + [1.0] * 500
        taken = self.row(walls, pairs=10, max_pairs=240)
        self.assertGreater(taken, 10)
        self.assertLess(taken, 240)
        self.assertEqual((taken - 10) % bench.BATCH, 0)

    def test_no_batch_runs_the_row_past_its_seconds(self):
        # A pair takes 2.5 s: 10 pairs 25 s, each batch 25 s more.
        self.assertEqual(self.row([1.0, 2.0] * 300, pairs=10, max_pairs=240, seconds=60), 20)
        self.assertEqual(self.row([1.0, 2.0] * 300, pairs=10, max_pairs=240, seconds=49), 10)


class Statistics(unittest.TestCase):
    def test_quartiles(self):
        cases = [([0.5], (0.5, 0.5, 0.5)),
                 ([1.0, 3.0], (1.5, 2.0, 2.5)),
                 ([5.0, 1.0, 4.0, 2.0, 3.0], (2.0, 3.0, 4.0)),
                 ([1.0, 2.0, 3.0, 4.0, 100.0], (2.0, 3.0, 4.0))]
        for values, expected in cases:
            with self.subTest(values=values):
                self.assertEqual(bench.quartiles(values), expected)

    def test_verdict_follows_the_quartiles_not_the_median(self):
        # name, ratios (quartiles), target, verdict
        cases = [("all within", [0.50, 0.55, 0.60, 0.65, 0.70], 0.70, "met"),
                 ("upper quartile on the target", [0.4, 0.5, 0.6, 0.7, 0.9], 0.70, "met"),
                 ("median within, upper quartile beyond", [0.4, 0.5, 0.6, 0.8, 0.9], 0.70, "not shown"),
                 ("median beyond, lower quartile within", [0.4, 0.6, 0.8, 0.9, 1.0], 0.70, "not shown"),
                 ("lower quartile on the target", [0.5, 0.7, 0.8, 0.9, 1.0], 0.70, "not shown"),
                 ("lower quartile beyond", [0.5, 0.8, 0.9, 1.0, 1.1], 0.70, "SHORT"),
                 ("one pair", [0.65], 0.70, "met")]
        for name, ratios, target, expected in cases:
            with self.subTest(name):
                self.assertEqual(bench.verdict(ratios, target), expected)


class Build(unittest.TestCase):
    def test_options_leave_out_files_includes_and_dependency_output(self):
        line = ("/usr/bin/c++ -DBOOST_ALL_NO_LIB -I/src -I/src/build/generated -isystem /opt/include -O3 -DNDEBUG "
                "-fPIE -std=c++17 -MD -MT CMakeFiles/z.dir/main.cpp.o -MF CMakeFiles/z.dir/main.cpp.o.d "
                "-o CMakeFiles/z.dir/main.cpp.o -c /src/tool/main.cpp")
        self.assertEqual(bench.options_of(line, ("-I", "-M", "-c", "-DBOOST_")), "-O3 -DNDEBUG -fPIE -std=c++17")
        link = "/usr/bin/c++ -O3 -Wl,--gc-sections -static-libgcc main.cpp.o -o bin/zemta libz.a -ldl /usr/lib/b.a"
        self.assertEqual(bench.options_of(link, ("-l", "-L")), "-O3 -Wl,--gc-sections -static-libgcc")


class RealProcess(unittest.TestCase):
    def test_cpu_time_is_the_childs_and_the_exit_status_is_kept(self):
        busy = [sys.executable, "-c",
                "import time\nend = time.process_time() + 0.3\nwhile time.process_time() < end: pass\n"
                "raise SystemExit(3)"]
        wall, cpu, status = bench.run(busy, dict(os.environ))
        self.assertEqual(status, 3)
        self.assertGreaterEqual(cpu, 0.3)
        self.assertGreaterEqual(wall, cpu * 0.9)
        idle = [sys.executable, "-c", "import time; time.sleep(0.3)"]
        wall, cpu, status = bench.run(idle, dict(os.environ))
        self.assertEqual(status, 0)
        self.assertGreaterEqual(wall, 0.3)
        self.assertLess(cpu, 0.25)


if __name__ == "__main__":
    unittest.main()
