#!/usr/bin/env bash
# scripts/check-tidy.sh [BUILD_DIR]: clang-tidy with the checks of .clang-tidy over the project's
# own sources, as BUILD_DIR (default: build, built first, since the sources include what the
# build generates) compiles them, in parallel; fails on any finding. The generated sources of
# the build folder and the headers outside the tree (Qt, GoogleTest, the standard library) are
# left out: a finding is reported in the project's own files only. CLANG_TIDY_JOBS sets the
# parallel runs (default: the machine's processors).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
[ -f "$build/compile_commands.json" ] ||
  { echo "tidy: no $build/compile_commands.json; build the tree first" >&2; exit 1; }
runner=run-clang-tidy-14
binary=clang-tidy-14
if ! command -v "$runner" >/dev/null; then
  runner=run-clang-tidy
  binary=clang-tidy
fi
own="$here/(app|bench|calendar|examples|include|platform|python|tests|tools)/"
# The build's compile commands are GCC's: clang-tidy's clang does not know some of its warning
# options (-Wno-restrict), and need not.
"$runner" -clang-tidy-binary "$(command -v "$binary")" -p "$build" -quiet \
  -j "${CLANG_TIDY_JOBS:-$(nproc)}" -header-filter="^$own" \
  -extra-arg=-Wno-unknown-warning-option "^$own.*\.(c|cc|cpp)$" >"$build/clang-tidy.log" 2>&1 ||
  status=$?
if [ "${status:-0}" -ne 0 ]; then
  # Without the colours clang-tidy adds, one line a finding.
  sed 's/\x1b\[[0-9;]*m//g' "$build/clang-tidy.log" | grep -E "(warning|error): " | sort -u >&2 ||
    cat "$build/clang-tidy.log" >&2
  echo "tidy: findings above (whole output in $build/clang-tidy.log)" >&2
  exit 1
fi
echo "tidy: clean"
