#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test;
# then the thread-checked suites and the fuzz targets. Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests make their folders in the temporary folder: a TMPDIR they cannot use stops the run here.
if [ -n "${TMPDIR-}" ]; then
  problem=""
  if [ ! -e "$TMPDIR" ]; then
    problem="does not exist"
  elif [ ! -d "$TMPDIR" ]; then
    problem="is not a folder"
  elif [ ! -w "$TMPDIR" ] || [ ! -x "$TMPDIR" ]; then
    problem="is not writable by $(id -un)"
  fi
  if [ -n "$problem" ]; then
    echo "TMPDIR=$TMPDIR $problem; set it to a writable folder or unset it" >&2
    exit 1
  fi
fi
scripts/deps.sh
# The include layers and the source style, checked before the long builds.
python3 scripts/check-sources.py
jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
common=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEMTA_LOCAL_LOCATIONS=ON -DZEMTA_WERROR=ON)
# The optimised build warns of what a Debug build does not see: it builds warning-free too.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMTA_LOCAL_LOCATIONS=ON -DZEMTA_WERROR=ON \
  -DZEMTA_TESTS=OFF >/dev/null
cmake --build build/release -j "$jobs"
cmake -S . -B build/test "${common[@]}" -DZEMTA_SANITIZE=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"
# The device layer and the Interface job again, built with ThreadSanitizer and run repeatedly
# in shuffled order; a race report ends the run (exit code 66), a hang runs into the timeout.
cmake -S . -B build/tsan "${common[@]}" -DZEMTA_TSAN=ON >/dev/null
cmake --build build/tsan -j "$jobs" --target test_qvk_device test_qvki_interface
export TSAN_OPTIONS=halt_on_error=1:exitcode=66
timeout 300 build/tsan/bin/test_qvk_device --gtest_repeat=8 --gtest_shuffle --gtest_brief=1
timeout 120 build/tsan/bin/test_qvki_interface --gtest_repeat=200 --gtest_shuffle --gtest_brief=1
# Short bounded fuzzing runs, clang with libFuzzer.
cmake -S . -B build/fuzz "${common[@]}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZEMTA_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "$jobs" --target fuzz_all
# Every target first replays its committed seed corpus, then fuzzes from it.
ctest --test-dir build/fuzz --output-on-failure -j "$jobs" -L fuzz_seeds
ctest --test-dir build/fuzz --output-on-failure -j "$jobs" -L fuzz_timed
