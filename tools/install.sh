#!/usr/bin/env bash
# Installs whatever is missing: tools/install.sh [play] [test] [ci]
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A packages=(
  [play]="g++ cmake ninja-build ccache mold pkg-config python3 librsvg2-bin fonts-noto-core fonts-noto-cjk
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev libdeflate-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libfreetype-dev libharfbuzz-dev libicu-dev libglm-dev libfmt-dev rapidjson-dev libpugixml-dev libsqlite3-dev
    libcurl4-openssl-dev libssl-dev zlib1g-dev libavformat-dev libavcodec-dev libswscale-dev ffmpeg xfonts-base"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev openssl tzdata"
  [ci]="clang-format git xvfb xauth xdotool procps"
)

missing=()
for group in "$@"; do
  for package in ${packages[$group]}; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
  done
done
command -v npm >/dev/null || missing+=(npm)

if ((${#missing[@]} > 0)); then
  if command -v apt-get >/dev/null; then
    echo "Installing ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  else
    echo "No apt here: the build needs your system's equivalents of ${missing[*]}" >&2
  fi
fi

if [[ ! node_modules/.package-lock.json -nt package-lock.json ]]; then
  npm ci --no-audit --no-fund
fi
