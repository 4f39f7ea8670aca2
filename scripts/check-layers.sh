#!/usr/bin/env bash
# Keeps the order of the source folders: a folder includes only its own
# layer and those below it.
#
#   platform                 the desktop layer (platform/qt, the front end
#                            over it, includes platform and itself only)
#   geometry                 maths on values it is given
#   model                    the tables, rows and the operations on them
#   every other folder       the subsystems, which call each other freely
#   program                  what wires the whole program together at start-up
#   app                      the executable (the only one to include platform/qt)
#
# Reads every #include "..." of src/; a name found beside the including file
# is taken from there, otherwise from src/. Lists each include that reaches
# into a higher layer and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

list=$(mktemp)
trap 'rm -f "$list"' EXIT
find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \) | sed 's|^\./||' | sort > "$list"

awk -v files="$list" '
  function normalise(p,    n, parts, out, i, k) {
    n = split(p, parts, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "" || parts[i] == ".") continue
      if (parts[i] == "..") { if (k > 0) k--; continue }
      out[++k] = parts[i]
    }
    p = ""
    for (i = 1; i <= k; i++) p = p (i > 1 ? "/" : "") out[i]
    return p
  }
  # The layer of a path inside src/: -1 for the front end, which stands
  # beside the others.
  function layer(p,    top) {
    if (p ~ /^platform\/qt\//) return -1
    top = (p ~ /\//) ? substr(p, 1, index(p, "/") - 1) : ""
    if (top == "platform") return 0
    if (top == "geometry") return 1
    if (top == "model") return 2
    if (top == "program") return 4
    if (top == "app") return 5
    return 3
  }
  function folder(p) { return (p ~ /\//) ? substr(p, 1, index(p, "/") - 1) : "src" }
  function name(p) { return p ~ /^platform\/qt\// ? "platform/qt" : folder(p) }
  BEGIN { while ((getline f < files) > 0) known[f] = 1 }
  FNR == 1 { source = FILENAME; sub(/^\.\//, "", source); dir = source; sub(/\/?[^\/]*$/, "", dir) }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
    beside = normalise((dir == "" ? "" : dir "/") inc)
    if (beside in known) target = beside
    else if (normalise(inc) in known || normalise(inc) ~ /\//) target = normalise(inc)
    else next
    ++checked
    s = layer(source); t = layer(target)
    if (t == -1) bad = (s != -1 && s != 5)
    else if (s == -1) bad = (t != 0)
    else bad = (t > s)
    if (bad) {
      printf "src/%s:%d: %s  (%s includes %s)\n", source, FNR, $0, name(source), name(target)
      ++offending
    }
  }
  END {
    if (offending) { printf "%d include(s) reach into a higher layer\n", offending; exit 1 }
    printf "layers hold: %d includes checked\n", checked
  }
' $(cat "$list")
