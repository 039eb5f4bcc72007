# Installs what building and testing Orvanta needs on Debian 12, when it is missing.
# Sourced by scripts/run and scripts/test.

ORVANTA_PACKAGES=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev libgl-dev qt6-translations-l10n
  fonts-liberation
  xvfb xserver-xephyr openbox xdotool x11-utils imagemagick
  at-spi2-core python3-pyatspi dbus-daemon dbus-bin
)

ensure_packages() {
  local missing=()
  local package
  for package in "${ORVANTA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
