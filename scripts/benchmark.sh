#!/usr/bin/env bash
# Builds the benchmark programs in release mode and runs each, printing its figures; at the end,
# every figure that has a goal, with the goal beside it, and the machine they came from.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DETIQUETAS_BENCH=ON >/dev/null
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
figuras=$(mktemp)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$figuras"' EXIT
while read -r alvo; do
    cmake --build build/bench --parallel 2 --target "$alvo" >/dev/null
    echo "== $alvo"
    "build/bench/bench/$alvo" </dev/null | tee -a "$figuras"
done <build/bench/alvos-bench.txt
echo
echo "== metas ($(nproc) núcleos, $(lscpu | sed -n 's/^Model name: *//p'))"
grep -E '<= ' "$figuras"
