#!/usr/bin/env bash
# check_example_output.sh PROGRAM EXPECTED VERSION [ARGUMENT...]: runs an example (the C tour,
# or Python with the Python tour) and compares what it prints with EXPECTED, the version line
# aside.
set -euo pipefail
program=$1 expected=$2 version=$3
shift 3
out=$("$program" "$@")
first=$(head -n 1 <<<"$out")
[ "$first" = "cncal $version" ] || { echo "FAIL: first line \"$first\", not \"cncal $version\"" >&2; exit 1; }
diff -u "$expected" <(tail -n +2 <<<"$out") || { echo "FAIL: $program printed otherwise" >&2; exit 1; }
echo "example OK: $program $*"
