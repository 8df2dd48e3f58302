#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking Quorvane needs.
# Idempotent: packages already present are left alone, and apt is not called at all when
# nothing is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libgl-dev
  libqcustomplot-dev qt6-svg-dev breeze-icon-theme
  libzip-dev zlib1g-dev libcurl4-openssl-dev libssl-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-aiosmtpd openssl unzip poppler-utils
  desktop-file-utils libxml2-utils shared-mime-info lintian man-db
  clang libclang-rt-14-dev
  fonts-dejavu-core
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

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
