#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# With CI set, the suite runs twice: optimised and under ASan + UBSan, and each
# test program runs once more as one process in shuffled order, its seed
# printed (scripts/shuffled.sh); the view and file tests, whose redraws, saves
# and loads work on several threads, run once more under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
jobs=$(nproc)

build() {
  echo "== $1: configure and build"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -- -k 0
}
tests() {
  echo "== $1: tests"
  ctest --preset "$1" -j "$jobs"
}
# Every test program of a build shuffled, side by side; each one's output is
# printed when it ends. test_program, whose random walks take minutes under
# the sanitizers, runs in the given number of parts.
shuffled() {
  local dir=$1 parts=$2 t n seed i
  find "$dir" -maxdepth 3 -type f -executable -name 'test_*' | sort | while read -r t; do
    n=1
    if [ "$(basename "$t")" = test_program ]; then n=$parts; fi
    seed=$((1 + RANDOM % 99999))
    for ((i = 1; i <= n; i++)); do echo "$t $seed $i $n"; done
  done | xargs -P "$jobs" -n 4 scripts/shuffled.sh
}

if [ -z "${CI:-}" ]; then
  build release
  tests release
  exit 0
fi

# The sanitizer build's shuffled runs take longest: they start first and go
# on in the background while the other builds are tested.
build asan
log=$(mktemp)
set -m  # in a process group of its own, so that a failure below ends it
shuffled build/asan 8 >"$log" 2>&1 &
background=$!
set +m
trap 'kill -- -"$background" 2>/dev/null || true; rm -f "$log"' EXIT
tests asan

build release
tests release
echo "== release: shuffled"
shuffled build/release 1

build tsan
for t in build/tsan/test_views build/tsan/test_files; do
  echo "== tsan: $(basename "$t")"
  TSAN_OPTIONS=halt_on_error=1 "$t" --gtest_brief=1
done

echo "== asan: shuffled"
status=0
wait "$background" || status=$?
cat "$log"
exit "$status"
