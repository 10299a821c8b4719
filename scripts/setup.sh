#!/usr/bin/env bash
# Installs what building, running and testing need on a Debian machine; a no-op when present.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config clang-tidy clang-format python3
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev liberfa-dev
  libopencc-dev libopencc1.1 libopencc-data
  fonts-noto-cjk fonts-liberation fonts-lato fonts-dejavu-core fontconfig libfontconfig-dev
  xvfb xauth desktop-file-utils appstream
  python3-dev pybind11-dev python3-pybind11 python3-pytest
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
