#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# With CI set, the suite runs twice: optimised and under ASan + UBSan, and each
# test program runs once more as one process in shuffled order; the view and
# file tests, whose redraws, saves and loads work on several threads, run
# once more under ThreadSanitizer.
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
  ctest --preset "$p" -j "$(nproc)"
  if [ -n "${CI:-}" ]; then
    # Each test program once more as one process, its tests in a random order
    # (the seed is printed): a test that relies on what another left fails here.
    # The programs run side by side; each one's output is printed when it ends.
    find "build/$p" -maxdepth 3 -type f -executable -name 'test_*' | sort |
      QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      xargs -P "$(nproc)" -I{} bash -c \
        'out=$("$1" --gtest_shuffle --gtest_brief=1 2>&1); rc=$?; printf "== %s shuffled\n%s\n" "$(basename "$1")" "$out"; exit $rc' _ {}
  fi
done

if [ -n "${CI:-}" ]; then
  echo "== tsan: configure and build"
  cmake --preset tsan >/dev/null
  cmake --build --preset tsan
  for t in build/tsan/test_views build/tsan/test_files; do
    echo "== tsan: $(basename "$t")"
    TSAN_OPTIONS=halt_on_error=1 "$t" --gtest_brief=1
  done
fi
