#!/usr/bin/env bash
# check_library_symbols.sh BUILD_DIR CXX SOURCE_DIR: the libraries define the public namespace
# alone. libcncal.so exports cncal:: (and the C functions, cncal_*) and no other symbol, and
# needs no OpenCC, not even through dlopen; libcncal.a defines no internal symbol a program
# could clash with: besides cncal:: and cncal_*, only the weak instances of the standard
# library's templates that every C++ object carries. A program that defines a function of the
# same name as one of the engine's links against libcncal.a and keeps both.
set -euo pipefail
build=$1 cxx=$2 source=$3
shared=$build/libcncal.so
static=$build/libcncal.a
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -e "$shared" ] || fail "no $shared"
[ -e "$static" ] || fail "no $static"

public='^(cncal::|(typeinfo|typeinfo name|vtable|VTT|guard variable) for cncal::|cncal_[a-z0-9_]*$)'
internal='(CnCalendar|ChnCalendarUse|ChnScript|DateReader|LunarDateText|platform|libcncal)::'

# Exported by the shared library: name only (nm -D -C prints address, type, name).
exported=$(nm -D --defined-only -C "$shared" | awk '{ $1 = ""; $2 = ""; sub(/^ +/, ""); print }')
[ -n "$exported" ] || fail "libcncal.so exports nothing"
others=$(grep -vE "$public" <<<"$exported" || true)
[ -z "$others" ] || fail "libcncal.so exports more than cncal::"$'\n'"$others"
grep -q '^cncal::v0::SolarToLunar(' <<<"$exported" || fail "cncal::SolarToLunar is not in cncal::v0"

undefined=$(nm -D --undefined-only "$shared" | awk '{ print $NF }')
if grep -qE '^(dlopen|dlsym|opencc_)' <<<"$undefined"; then fail "libcncal.so loads OpenCC"; fi
if ldd "$shared" | grep -qi opencc; then fail "libcncal.so links OpenCC"; fi

# Defined and global in the static library: type and name.
defined=$(nm --defined-only -C "$static" | awk 'NF >= 3 && $2 ~ /^[A-Z]$/ {
  type = $2; $1 = ""; $2 = ""; sub(/^ +/, ""); print type " " $0 }')
[ -n "$defined" ] || fail "libcncal.a defines nothing"
leaked=$(grep -E "$internal" <<<"$defined" || true)
[ -z "$leaked" ] || fail "libcncal.a defines internal symbols"$'\n'"$(head -20 <<<"$leaked")"
strays=$(awk '{ type = $1; sub(/^[A-Z] /, ""); print type "\t" $0 }' <<<"$defined" |
  grep -vP "^[A-Z]\t(cncal::|(typeinfo|typeinfo name|vtable|VTT|guard variable) for cncal::|cncal_[a-z0-9_]*$)" |
  grep -vP "^[WV]\t((typeinfo|typeinfo name|vtable|VTT|guard variable) for |(void|bool|char|int|long|unsigned|double) )?(std|__gnu_cxx)::" || true)
[ -z "$strays" ] || fail "libcncal.a defines symbols outside cncal::"$'\n'"$(head -20 <<<"$strays")"

# A program with a function of the engine's name: it links, and each call reaches its own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/clash.cpp" <<'PROGRAM'
#include <cstdio>
#include <string>

#include "cncal/Sexagenary.h"

namespace CnCalendar {
std::string SexagenaryName(int) { return "the program's own"; }
}  // namespace CnCalendar

int main() {
    const std::string library = cncal::SexagenaryName(0).value_or("?");
    const std::string own = CnCalendar::SexagenaryName(0);
    std::printf("%s|%s\n", library.c_str(), own.c_str());
    return library == "甲子" && own == "the program's own" ? 0 : 1;
}
PROGRAM
"$cxx" -std=c++20 -I"$source/include" -I"$build/include" "$work/clash.cpp" "$static" \
  -o "$work/clash" 2>"$work/link.txt" || fail "a program with the engine's names does not link:"$'\n'"$(cat "$work/link.txt")"
"$work/clash" >/dev/null || fail "a program with the engine's names reaches the wrong function"
echo "library symbols OK"
