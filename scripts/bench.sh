#!/usr/bin/env bash
# Whole-process wall time, CPU time and peak memory of zemta against its peers, measured in pairs
# in one run: "zemta version", "zemta help" and "zemta show -orvexssd" (stand-in, two drives)
# against "nvme version" of nvme-cli; "show -all -orvexssd" with 64 drives against two drives; a
# 64 MiB log dump against "xxd -r -p" of the same hexadecimal text into a file. Prints each ratio's
# median and quartiles over the pairs, with its target and whether the figures show it met.
# Usage: scripts/bench.sh [pairs [max-pairs]]   (default 30 pairs a row, up to 8 times as many)
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-30}
max_pairs=${2:-$((8 * pairs))}
scripts/deps.sh
need=()
for p in nvme-cli xxd time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" >&2
fi
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMTA_LOCAL_LOCATIONS=ON -DZEMTA_TESTS=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build/bench >/dev/null
mkdir -p build/bench/root/opt/orvex/zemta build/bench/root/var/log
scratch="$PWD/build/bench/scratch"
rm -rf "$scratch"
mkdir -p "$scratch"
export ZEMTA_STANDIN_STATE="$scratch/standin-state.txt"
nvme=$(PATH="$PATH:/usr/sbin:/sbin" command -v nvme)
python3 scripts/bench.py --zemta "$PWD/build/bench/bin/zemta" --nvme "$nvme" --xxd "$(command -v xxd)" \
  --scratch "$scratch" --build "$PWD/build/bench" --pairs "$pairs" --max-pairs "$max_pairs"
rm -rf "$scratch"
