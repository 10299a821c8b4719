#!/usr/bin/env bash
# check_install.sh BUILD_DIR: cmake --install into a fresh prefix, then check the installed tree.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/gongsi-qiming bin/wannianli bin/cncal \
         share/applications/org.cncal.GongsiQiming.desktop \
         share/applications/org.cncal.Wannianli.desktop \
         share/metainfo/org.cncal.Wannianli.metainfo.xml \
         share/man/man1/cncal.1 \
         share/cncal/official-holidays.txt share/cncal/official-holidays-tw.txt \
         share/cncal/official-holidays-hk.txt share/cncal/official-holidays-mo.txt \
         share/icons/hicolor/scalable/apps/org.cncal.Wannianli.svg \
         share/icons/hicolor/48x48/apps/org.cncal.GongsiQiming.png; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done

desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop entries"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.cncal.Wannianli.metainfo.xml" \
    >/dev/null || fail "metainfo"
fi
if command -v groff >/dev/null; then
  warnings=$(groff -man -Tutf8 -ww -z "$prefix/share/man/man1/cncal.1" 2>&1)
  [ -z "$warnings" ] || fail "man page: $warnings"
fi

# The installed programs run from the prefix alone: no run path into the build tree.
for program in gongsi-qiming wannianli cncal; do
  if readelf -d "$prefix/bin/$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "$program keeps a run path into the build tree"
  fi
done
# Read whole: grep -q stops at the first match, and cncal rightly fails on a closed pipe.
help=$("$prefix/bin/cncal" --help) || fail "cncal --help"
grep -q "dump" <<<"$help" || fail "cncal --help: dump"
grep -q "almanac FROM TO" <<<"$help" || fail "cncal --help: almanac"
"$prefix/bin/cncal" --date 2009-09-04 | grep -q "七月" || fail "cncal --date"
# The calendar keeps its window size in the user's settings: give it a folder of its own.
# CNCAL_QUIT_WHEN_STARTED: each program leaves its event loop once that runs with the main
# window shown, and exits with 0; the timeout only guards against one that does not.
config=$prefix/user-config
for program in gongsi-qiming wannianli; do
  status=0
  XDG_CONFIG_HOME=$config CNCAL_QUIT_WHEN_STARTED=1 timeout 60 "$prefix/bin/$program" \
    >/dev/null 2>&1 || status=$?
  [ "$status" -ne 124 ] || fail "$program did not quit once started"
  [ "$status" -eq 0 ] || fail "$program exited with $status"
done
"$prefix/bin/wannianli" --help | grep -q -- "--date" || fail "wannianli --help"
echo "installed tree OK"
