#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Paytrove need.
# A second run finds them all present and does nothing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6test6 qt6-svg-dev
  gettext qt6-translations-l10n
  libgl-dev
  xvfb x11-utils imagemagick xdotool
  at-spi2-core dbus-bin python3-pyatspi
  fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei
  locales-all
  desktop-file-utils appstream lintian dpkg-dev file publicsuffix
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 googletest
  nsis zip
  g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-s390x-linux-gnu qemu-user locales
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done

[ ${#missing[@]} -eq 0 ] && exit 0

install_line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "error: missing Debian packages: ${missing[*]}" >&2
  echo "run as root: $install_line" >&2
  exit 1
fi

echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
