#!/usr/bin/env bash
# check_library_example.sh BUILD_DIR SOURCE_DIR CXX CC GENERATOR VERSION [PYTHON SITE_DIR]:
# installs the build into a fresh prefix, builds examples/ against it as another project would
# (the C++ and the C tour, with CMake against the shared and the static library, then with
# pkg-config), runs each program and checks what it prints; with PYTHON, runs the Python tour
# with the module installed under PREFIX/SITE_DIR.
set -euo pipefail
build=$1 source=$2 cxx=$3 cc=$4 generator=$5 version=$6 python=${7:-} site=${8:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in include/cncal/cncal.h include/cncal/CivilDate.h include/cncal/Version.h \
         include/cncal/cncal_c.h; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
# Only the public headers: nothing of the tree's internal folders.
[ -z "$(find "$prefix/include" -type d \( -name calendar -o -name platform \))" ] ||
  fail "internal headers installed"
config=$(find "$prefix" -name cncalConfig.cmake) || true
[ -n "$config" ] || fail "missing cncalConfig.cmake"
pc=$(find "$prefix" -name cncal.pc) || true
[ -n "$pc" ] || fail "missing cncal.pc"

check_output() {  # program name
  local out
  out=$("$1") || fail "$2 exited with $?"
  for line in "2024-02-10 is lunar 2024 正月初一" "lunar 2023 闰二月初一 is 2023-03-22" \
              "1582-10-04 is lunar 1582 九月十八" "立春 2024-02-04 16:27" \
              "冬至 2024-12-21 17:20" "甲辰年 丙寅月 甲辰日, the year of the 龙" \
              "festival: 春节, 国庆节" "era of 1900: [清]德宗 爱新觉罗载湉 光绪26年" \
              "2024-07-25: 建除 危, 冲猴, 中伏第1天" "休 春节假期 第1天，共8天" \
              "working days in 2024: 251" "the working day after 2024-09-30: 2024-10-08" \
              "2024-02-10: 值神 金匮（黄道）" "宜祭祀: 天巫（卷十 010-18b）" \
              "黄道 hours: 寅时 辰时 巳时 申时 酉时 亥时" \
              "lunar 2024 闰二月初一: the lunar year has no such leap month" \
              "read as 2023-L02-01" "1582-10-04 is std::chrono's 1582-10-14"; do
    grep -qxF -- "$line" <<<"$out" || fail "$2: no line \"$line\" in:"$'\n'"$out"
  done
}

# The C tour prints tests/library_c/tour.expected after its version line.
check_c_output() {  # program name
  bash "$source/tests/support/check_example_output.sh" "$1" "$source/tests/library_c/tour.expected" \
    "$version" >/dev/null || fail "$2 printed otherwise"
}

for kind in shared static; do
  static=OFF
  [ "$kind" = static ] && static=ON
  cmake -S "$source/examples" -B "$work/example-$kind" -G "$generator" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCNCAL_EXAMPLE_STATIC=$static >/dev/null || fail "configure the example ($kind)"
  cmake --build "$work/example-$kind" >/dev/null || fail "build the example ($kind)"
  check_output "$work/example-$kind/calendar_tour" "example ($kind)"
  check_c_output "$work/example-$kind/tour" "C example ($kind)"
done
# The C interface is exported, and by the static archive too.
for symbol in cncal_to_lunar cncal_schedule_free cncal_strerror; do
  nm -D --defined-only "$(find "$prefix" -name 'libcncal.so.*.*')" | grep -qw "T $symbol" ||
    fail "libcncal.so does not export $symbol"
done
# The shared build loads the installed library, not the one in the build tree.
# Read whole: grep -q may stop reading before ldd is done.
libraries=$(ldd "$work/example-shared/calendar_tour")
grep -qF "$prefix/" <<<"$libraries" || fail "the shared example does not use the installed library"

# pkg-config, as a plain makefile would use it.
export PKG_CONFIG_PATH=$(dirname "$pc")
flags=$(pkg-config --cflags --libs cncal) || fail "pkg-config cncal"
# shellcheck disable=SC2086
"$cxx" -std=c++20 "$source/examples/calendar_tour.cpp" -o "$work/tour-pc" $flags ||
  fail "build the example with pkg-config"
LD_LIBRARY_PATH=$(pkg-config --variable=libdir cncal) check_output "$work/tour-pc" "example (pkg-config)"
# The C tour with the C compiler, against the shared library ...
# shellcheck disable=SC2086
"$cc" -std=c99 -Wall -Wextra -pedantic -Werror "$source/examples/tour.c" -o "$work/tour-c-pc" $flags ||
  fail "build the C example with pkg-config"
LD_LIBRARY_PATH=$(pkg-config --variable=libdir cncal) check_c_output "$work/tour-c-pc" \
  "C example (pkg-config)"
# ... and against the static one alone, as where no shared library is installed: the C++
# run-time comes from pkg-config --static.
static_prefix=$work/static-prefix
libdir=$(realpath "$(pkg-config --variable=libdir cncal)")
static_libdir=$static_prefix/${libdir#"$(realpath "$prefix")"/}
mkdir -p "$static_libdir"
cp -r "$prefix/include" "$static_prefix/"
cp "$libdir/libcncal.a" "$static_libdir/"
cp -r "$libdir/pkgconfig" "$static_libdir/"
static_flags=$(PKG_CONFIG_PATH=$static_libdir/pkgconfig pkg-config --static --cflags --libs cncal)
# shellcheck disable=SC2086
"$cc" -std=c99 "$source/examples/tour.c" -o "$work/tour-c-static" $static_flags ||
  fail "build the C example with pkg-config --static"
if readelf -d "$work/tour-c-static" | grep -q 'libcncal'; then fail "the static C example needs libcncal.so"; fi
check_c_output "$work/tour-c-static" "C example (pkg-config --static)"

# The Python module, imported from the installed prefix alone.
if [ -n "$python" ]; then
  module_dir=$prefix/$site
  found=$(PYTHONPATH=$module_dir PYTHONDONTWRITEBYTECODE=1 "$python" -c 'import cncal; print(cncal.__file__)') ||
    fail "import cncal from $module_dir"
  [[ "$found" == "$module_dir"/cncal.* ]] || fail "imported $found, not the module in $module_dir"
  PYTHONPATH=$module_dir PYTHONDONTWRITEBYTECODE=1 bash "$source/tests/support/check_example_output.sh" \
    "$python" "$source/tests/python/tour.expected" "$version" "$source/examples/tour.py" >/dev/null ||
    fail "the Python example printed otherwise"
else
  echo "note: the Python module is not built, its installed copy is not checked"
fi
echo "library example OK"
