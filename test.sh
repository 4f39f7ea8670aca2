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

# Stages that run in the background, each in a process group of its own
# (ended if the script stops early), their output kept until `finish`.
declare -A pid log
background() {
  local name=$1
  shift
  log[$name]=$(mktemp)
  set -m
  "$@" >"${log[$name]}" 2>&1 &
  pid[$name]=$!
  set +m
}
finish() {
  local name=$1 status=0
  wait "${pid[$name]}" || status=$?
  cat "${log[$name]}"
  rm -f "${log[$name]}"
  unset "pid[$name]"
  return "$status"
}
trap 'for p in "${pid[@]}"; do kill -- -"$p" 2>/dev/null || true; done' EXIT
tsan_runs() {
  printf '%s\n' build/tsan/test_views build/tsan/test_files | TSAN_OPTIONS=halt_on_error=1 xargs -P 2 -I{} bash -c \
    'out=$("$1" --gtest_brief=1 2>&1); rc=$?; printf "== tsan: %s\n%s\n" "$(basename "$1")" "$out"; exit $rc' _ {}
}

# The sanitizer build's shuffled runs take longest: they start first, and the
# thread sanitizer's runs next, both going on while the other tests run.
build asan
background asan-shuffled shuffled build/asan 8
build release
build tsan
background tsan tsan_runs
tests asan
tests release
echo "== release: shuffled"
shuffled build/release 1
finish tsan
echo "== asan: shuffled"
finish asan-shuffled
