#!/usr/bin/env bash
# Runs one test program once more as one process, its tests in a random
# order: a test that relies on what another left fails here. The seed is
# printed with the command that replays the run:
#
#   scripts/shuffled.sh build/asan/test_program            # a new seed
#   scripts/shuffled.sh build/asan/test_program 4711       # that order again
#
# A program whose one process would take minutes runs as PARTS processes side
# by side (scripts/shuffled.sh PROGRAM SEED PART PARTS): every part holds
# every plain test of the program and its share of the cases of the
# parameterised tests, dealt out in turn, so each test still runs once among
# all the kinds of tests of its program.
set -uo pipefail
program=$1
seed=${2:-$((1 + RANDOM % 99999))}
part=${3:-1}
parts=${4:-1}
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1

filter='*'
name=$(basename "$program")
if [ "$parts" -gt 1 ]; then
  # The listing names a suite on a line of its own ("Suite." and perhaps a
  # comment), then its tests indented; a case of a parameterised test ends in
  # "/N".
  filter=$("$program" --gtest_list_tests | awk -v part="$part" -v parts="$parts" '
    /^[^ ]/ { suite = $1; next }
    /^  / {
      test = suite $1
      if ($1 ~ /\/[0-9]+$/ && (cases++ % parts) != part - 1) next
      kept = kept (kept == "" ? "" : ":") test
    }
    END { print kept }')
  name="$name (part $part of $parts)"
fi

out=$("$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_filter="$filter" --gtest_brief=1 2>&1)
rc=$?
replay="scripts/shuffled.sh $program $seed"
[ "$parts" -gt 1 ] && replay="$replay $part $parts"
printf '== %s shuffled, seed %s (replay: %s)\n%s\n' "$name" "$seed" "$replay" "$out"
exit $rc
