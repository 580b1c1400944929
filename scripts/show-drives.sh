#!/usr/bin/env bash
# Sets up, builds, and runs "zemta show -orvexssd" on the stand-in library's simulated drives.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/local -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMTA_LOCAL_LOCATIONS=ON -DZEMTA_TESTS=OFF >/dev/null
cmake --build build/local >&2
mkdir -p build/local/root/opt/orvex/zemta build/local/root/var/log
exec build/local/bin/zemta show -orvexssd "$@"
