#!/usr/bin/env bash
# Whole-process wall time and peak memory of a few zemta commands, side by side with
# "nvme version" of nvme-cli, measured in the same run. Usage: scripts/bench.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
scripts/deps.sh
need=()
for p in hyperfine nvme-cli time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" >&2
fi
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DZEMTA_LOCAL_LOCATIONS=ON -DZEMTA_TESTS=OFF >/dev/null
cmake --build build/bench >/dev/null
mkdir -p build/bench/root/opt/orvex/zemta build/bench/root/var/log
export ZEMTA_STANDIN_STATE="$PWD/build/bench/standin-state.xml"
zemta=build/bench/bin/zemta
nvme=$(command -v nvme)

commands=("$zemta version" "$zemta help" "$zemta show -orvexssd" "$nvme version")
out=$(mktemp -d)
hyperfine -N --warmup 3 --runs "$runs" --export-json "$out/time.json" "${commands[@]}" >/dev/null

peak() { # median peak resident set size in KiB over the runs
  for _ in $(seq "$runs"); do /usr/bin/time -f %M $1 2>&1 >/dev/null | tail -n1; done | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
printf '%-34s %12s %14s\n' command "median ms" "median KiB"
python3 - "$out/time.json" <<'PY' > "$out/times.txt"
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print(f'{r["median"] * 1000:.2f}')
PY
i=0
while read -r ms; do
  cmd=${commands[$i]}
  printf '%-34s %12s %14s\n' "${cmd##*/}" "$ms" "$(peak "$cmd")"
  i=$((i + 1))
done < "$out/times.txt"
rm -rf "$out"
