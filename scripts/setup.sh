#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the windowed checks need.
# Only missing packages are installed; sudo is used when not running as root.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  # libjpeg, which SDL_image decodes with, read a row at a time: a large picture is halved as it is decoded.
  libjpeg-dev
  libbox2d-dev nlohmann-json3-dev libssl-dev openssl libsqlite3-dev sqlite3
  libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-comfortaa fonts-quicksand
  sox libsox-fmt-base xvfb xauth xdotool imagemagick librsvg2-bin python3
  # Opened at run time rather than linked, so no -dev package has to bring them in.
  libsdl2-mixer-2.0-0 libcurl4 libssl3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
