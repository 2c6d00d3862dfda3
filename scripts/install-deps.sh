#!/usr/bin/env bash
# Installs, only when missing, every Debian package that the build, the program
# and the tests need. Runs `apt-get update` at most once, and only when it must
# install something.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ ccache mold pkg-config
  # Qt 6
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libxkbcommon-dev
  # X11 held-key queries
  libxcb1-dev
  # WebP (and the other image formats) for Qt's image reader
  qt6-image-formats-plugins
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # makes the UI text accessors from their table (scripts/gen_strings.py)
  python3
  # the scripting benchmark runs Lua beside Iptora
  liblua5.4-dev
  # fonts the program names
  fonts-liberation2 fonts-dejavu-core
  # per-user protection of saved secrets
  libsodium-dev
  # zlib: prop data and compressed HTTP bodies
  zlib1g-dev
  # GDI+ flat API
  libgdiplus
  # outside name resolvers of the background lookup (dig, host)
  bind9-dnsutils bind9-host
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

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
