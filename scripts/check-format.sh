#!/usr/bin/env bash
# scripts/check-format.sh: fails, naming the files, when a C or C++ file of the tree is not laid
# out as .clang-format says. The committed generated tables (*.inc) are left as their generators
# write them. CLANG_FORMAT names another clang-format; the default is the one scripts/setup.sh
# installs, since each version lays some lines out differently. To mend the files it names:
#   git ls-files -z -- '*.c' '*.cpp' '*.h' | xargs -0 clang-format-14 -i
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
format=${CLANG_FORMAT:-}
if [ -z "$format" ]; then
  format=clang-format
  command -v clang-format-14 >/dev/null && format=clang-format-14
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp')
else
  mapfile -d "" files < <(find app bench calendar examples include platform python tests tools \
    -type f \( -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) \
    -print0 | sort -z)
fi

# One file a call: with --Werror, clang-format stops at the first file that differs.
differing=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -I{} \
  sh -c '"$0" --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$format" {} | sort)
if [ -z "$differing" ]; then
  echo "format: ${#files[@]} files as .clang-format lays them out ($("$format" --version))"
  exit 0
fi
# The first file's diagnostics show what differs; the list says which files to run it on.
"$format" --dry-run "$(head -n 1 <<<"$differing")" 2>&1 | head -n 12 >&2 || true
echo "format: $(wc -l <<<"$differing") of ${#files[@]} files differ from what $format makes of them:" >&2
sed 's/^/  /' <<<"$differing" >&2
exit 1
