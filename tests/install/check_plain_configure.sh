#!/usr/bin/env bash
# check_plain_configure.sh SOURCE_DIR CXX GENERATOR GUI [--build]: configures the tree as a
# packager does, with GoogleTest and Google Benchmark hidden from CMake, and checks that
#  - a plain configure succeeds, builds no test or benchmark, and keeps the programs;
#  - -DCNCAL_TESTS=ON and -DCNCAL_BENCH=ON then fail, saying what is missing;
#  - taken in by another project (add_subdirectory), the tests are off by default.
# With --build it also builds the plain configure's programs (slow: the whole tree once more).
set -euo pipefail
source=$1
cxx=$2
generator=$3
gui=$4
build_too=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

hidden=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
common=(-G "$generator" -DCMAKE_CXX_COMPILER="$cxx" -DCNCAL_GUI="$gui")

# What the packager types: no option about tests or benchmarks at all.
cmake -S "$source" -B "$work/plain" "${common[@]}" "${hidden[@]}" >"$work/plain.log" 2>&1 ||
  { cat "$work/plain.log" >&2; fail "a plain configure without GoogleTest failed"; }
grep -q "Tests: off" "$work/plain.log" || fail "the plain configure does not say the tests are off"
targets=$(cmake --build "$work/plain" --target help)
programs=(cncal)
[ "$gui" = ON ] && programs+=(gongsi-qiming wannianli)
for program in "${programs[@]}"; do
  grep -qE "^(\.\.\. )?$program(:| |$)" <<<"$targets" || fail "the plain configure has no target $program"
done
for absent in platform_date_tests engine_tests engine_bench; do
  ! grep -qE "^(\.\.\. )?$absent(:| |$)" <<<"$targets" || fail "the plain configure builds $absent"
done
[ ! -e "$work/plain/CTestTestfile.cmake" ] || fail "the plain configure registers tests"

# Asked for by name, a missing GoogleTest or Google Benchmark stops the configure.
for ask in "-DCNCAL_TESTS=ON:CNCAL_TESTS=ON needs GoogleTest" \
           "-DCNCAL_BENCH=ON:CNCAL_BENCH=ON needs Google Benchmark"; do
  option=${ask%%:*}
  message=${ask#*:}
  if cmake -S "$source" -B "$work/asked" "${common[@]}" "${hidden[@]}" "$option" \
      >"$work/asked.log" 2>&1; then
    fail "$option configured without its package"
  fi
  grep -q "$message" "$work/asked.log" || { cat "$work/asked.log" >&2; fail "$option: no reason"; }
  rm -rf "$work/asked"
done

# A project that takes the tree in gets its programs and library, not its tests, even with
# GoogleTest installed.
mkdir -p "$work/outer"
cat >"$work/outer/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.21)
project(Outer LANGUAGES CXX)
add_subdirectory("$source" cncal)
EOF
cmake -S "$work/outer" -B "$work/outer/build" "${common[@]}" >"$work/outer.log" 2>&1 ||
  { cat "$work/outer.log" >&2; fail "configure as a subproject failed"; }
outer_targets=$(cmake --build "$work/outer/build" --target help)
grep -qE "^(\.\.\. )?cncal(:| |$)" <<<"$outer_targets" || fail "the subproject has no target cncal"
! grep -qE "^(\.\.\. )?engine_tests(:| |$)" <<<"$outer_targets" || fail "the subproject builds tests"

if [ "$build_too" = --build ]; then
  cmake --build "$work/plain" -j "${CNCAL_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 ||
    { tail -50 "$work/build.log" >&2; fail "the plain configure does not build"; }
  for program in "${programs[@]}"; do
    find "$work/plain" -name "$program" -type f -perm -u+x | grep -q . || fail "$program not built"
  done
fi
echo "plain configure OK"
