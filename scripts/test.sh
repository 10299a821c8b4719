#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless: once as a normal build, followed by
# clang-tidy over its compile commands and the format check (scripts/check-*), once under
# AddressSanitizer + UndefinedBehaviorSanitizer, the tests without the windows once more under
# ThreadSanitizer, and the fuzz targets for a bounded time each.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1}
# Qt's own allocations at shutdown are not ours to report.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/scripts/lsan.supp:print_suppressions=0}
jobs=$(nproc)
# The long soak runs only when asked for: ctest -L soak.
skip=(-LE soak)

echo "== normal build"
"$here/scripts/build.sh" "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCNCAL_TESTS=ON \
  -DCNCAL_BENCH=ON -DCNCAL_WERROR=ON
ctest --test-dir "$here/build" --output-on-failure -j "$jobs" "${skip[@]}"

echo "== clang-tidy and clang-format"
"$here/scripts/check-tidy.sh" "$here/build"
"$here/scripts/check-format.sh"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
"$here/scripts/build.sh" "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DCNCAL_SANITIZE=ON \
  -DCNCAL_TESTS=ON -DCNCAL_BENCH=OFF -DCNCAL_WERROR=ON
ctest --test-dir "$here/build-asan" --output-on-failure -j "$jobs" "${skip[@]}"

# Qt is not built for ThreadSanitizer, so the windows stay out of this one.
echo "== ThreadSanitizer build (without the GUI)"
"$here/scripts/build.sh" "$here/build-tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCNCAL_TSAN=ON \
  -DCNCAL_GUI=OFF -DCNCAL_TESTS=ON -DCNCAL_BENCH=OFF -DCNCAL_WERROR=ON
ctest --test-dir "$here/build-tsan" --output-on-failure -j "$jobs" "${skip[@]}"

echo "== libFuzzer targets (clang), ${CNCAL_FUZZ_SECONDS:-20} s each"
CXX=clang++ "$here/scripts/build.sh" "$here/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCNCAL_FUZZ=ON -DCNCAL_GUI=OFF -DCNCAL_TESTS=OFF -DCNCAL_BENCH=OFF -DCNCAL_WERROR=ON \
  -DCNCAL_FUZZ_SECONDS="${CNCAL_FUZZ_SECONDS:-20}"
ctest --test-dir "$here/build-fuzz" --output-on-failure -j "$jobs" "${skip[@]}"
