#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Selkirn need.
# Only missing packages are installed; any failure stops the script loudly.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev libxkbcommon-dev libxcb1-dev qt6-translations-l10n
  libfreetype-dev libfontconfig-dev fonts-ipafont-gothic
  libjpeg62-turbo-dev libpng-dev libgif-dev
  xvfb xauth
  assimp-utils
  imagemagick
  libfast-float-dev libosmesa6-dev
  clang-19 libclang-rt-19-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then SUDO="sudo"; else
    echo "install-deps: need root (or sudo) to install: ${missing[*]}" >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/tmp/selkirn-apt.log 2>&1; then
  $SUDO apt-get update -qq >>/tmp/selkirn-apt.log 2>&1 || true
  if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >>/tmp/selkirn-apt.log 2>&1; then
    echo "install-deps: apt-get failed; see /tmp/selkirn-apt.log" >&2
    tail -20 /tmp/selkirn-apt.log >&2
    exit 1
  fi
fi
