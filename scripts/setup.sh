# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/run, scripts/test, scripts/bench and scripts/fuzz: installs the Debian
# packages that are missing, then configures and builds incrementally into ./build (unless
# the script set build_program=0).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
packages=(build-essential cmake ninja-build pkg-config googletest libgtest-dev
          qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
          fonts-wqy-zenhei fonts-arphic-ukai fontconfig qt6-translations-l10n desktop-file-utils
          nlohmann-json3-dev bc time locales libzip-dev poppler-utils
          libxlsxwriter-dev unzip
          # the package and its checks (tests/package), and the manual on X11 (Xvfb)
          dpkg-dev lintian appstream shared-mime-info man-db xvfb xauth)
# A script may ask for more (scripts/test --sanitize and --fuzz: clang and its runtimes).
packages+=(${extra_packages[@]+"${extra_packages[@]}"})
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >&2
fi
# The number tests run once under a locale whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "generating the de_DE.UTF-8 locale" >&2
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 >&2
fi
build="$root/build"
if [ "${build_program:-1}" = 1 ]; then
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
  fi
  cmake --build "$build" -j "$(nproc)" >&2
fi
