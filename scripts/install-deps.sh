#!/usr/bin/env bash
# Installs every package the build, the tests and the game need (Debian 12 names).
# Idempotent and quiet when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git python3
  clang-format
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libgl1-mesa-dev libgl1-mesa-dri libegl-mesa0
  libbullet-dev nlohmann-json3-dev libstb-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei
  openjdk-17-jdk-headless
  xvfb xauth xdotool mesa-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
