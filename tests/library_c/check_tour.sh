#!/usr/bin/env bash
# check_tour.sh PROGRAM EXPECTED VERSION: runs the C example and compares what it prints with
# EXPECTED, the version line aside.
set -euo pipefail
program=$1 expected=$2 version=$3
out=$("$program")
first=$(head -n 1 <<<"$out")
[ "$first" = "cncal $version" ] || { echo "FAIL: first line \"$first\", not \"cncal $version\"" >&2; exit 1; }
diff -u "$expected" <(tail -n +2 <<<"$out") || { echo "FAIL: $program printed otherwise" >&2; exit 1; }
echo "C example OK"
