#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEMTA_SANITIZE=ON -DZEMTA_LOCAL_LOCATIONS=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"
# Short bounded fuzzing runs, clang with libFuzzer.
if ls tests/fuzz/fuzz_*.cpp >/dev/null 2>&1; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DZEMTA_FUZZ=ON -DZEMTA_LOCAL_LOCATIONS=ON >/dev/null
  cmake --build build/fuzz -j "$jobs" --target fuzz_all
  # Every target first replays its committed seed corpus, then fuzzes from it.
  ctest --test-dir build/fuzz --output-on-failure -j "$jobs" -L fuzz_seeds
  ctest --test-dir build/fuzz --output-on-failure -j "$jobs" -L fuzz_timed
fi
