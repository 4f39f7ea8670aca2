#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# With CI set, the suite runs twice: optimised and under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh

presets=(release)
if [ -n "${CI:-}" ]; then presets=(release asan); fi

for p in "${presets[@]}"; do
  echo "== $p: configure and build"
  cmake --preset "$p" >/dev/null
  cmake --build --preset "$p" -- -k 0
  echo "== $p: tests"
  ctest --preset "$p"
done
