#!/usr/bin/env bash
# Runs every fuzz target of the file readers for SECONDS seconds, all at once,
# each from its seed corpus (tests/fuzz/corpus/<reader>) and what earlier
# runs added (build/fuzz/corpus/<reader>). A crash, hang, leak or broken
# promise is kept in build/fuzz/findings/ and fails the run; keep each one in
# tests/data/fuzz/<reader>/ with the mend, where test_fuzz checks it.
#
#   scripts/fuzz.sh 20      # CI
#   scripts/fuzz.sh 600     # the long run
#
# The seed corpora are made by the program's own writers:
#   build/fuzz/tests/fuzz/fuzz_seeds tests/fuzz/corpus
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:?usage: scripts/fuzz.sh SECONDS}"
bash scripts/install-deps.sh

echo "== fuzz: configure and build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

readers=(model_file camera_file fly_path_file picture map_texture x_frame depth_file frame_sequence)
out=build/fuzz
rm -rf "$out/findings" "$out/logs"
mkdir -p "$out/findings" "$out/logs"

echo "== fuzz: ${#readers[@]} targets, ${seconds} s each, side by side"
pids=()
for r in "${readers[@]}"; do
  mkdir -p "$out/corpus/$r"
  # No fake stacks for use after return: every refusal unwinds through them,
  # which costs a third of the speed.
  ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$out/tests/fuzz/fuzz_$r" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$out/findings/$r-" \
      "$out/corpus/$r" "tests/fuzz/corpus/$r" >"$out/logs/$r.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!readers[@]}"; do
  wait "${pids[$i]}" || failed=1
done

printf '%-14s %12s %8s %7s %7s %9s\n' target executions exec/s cov ft findings
for r in "${readers[@]}"; do
  log="$out/logs/$r.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  found=$(find "$out/findings" -name "$r-*" | wc -l)
  printf '%-14s %12s %8s %7s %7s %9s\n' "$r" "${runs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "$found"
done

if [ "$failed" -ne 0 ] || [ -n "$(ls -A "$out/findings")" ]; then
  echo "fuzz: findings in $out/findings (logs in $out/logs):" >&2
  ls "$out/findings" >&2
  for r in "${readers[@]}"; do grep -m1 -E 'ERROR|SUMMARY|runtime error|: a ' "$out/logs/$r.log" >&2 || true; done
  exit 1
fi
