# Installs what building and testing Orvanta needs on Debian 12, when it is missing.
# Sourced by scripts/run, scripts/test and scripts/fuzz.

ORVANTA_PACKAGES=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n
  libgif-dev gifsicle libpng-dev libgmp-dev libfmt-dev
  fonts-liberation
  xvfb xserver-xephyr openbox xdotool x11-utils imagemagick librsvg2-bin time
  at-spi2-core python3-pyatspi dbus-daemon dbus-bin
  librsvg2-bin
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl man-db groff
  dpkg-dev file lintian
)

# The benchmarks (scripts/run and scripts/test build them): tinyobjloader for the
# program that the import is timed against (bench/readers/).
ORVANTA_BENCH_PACKAGES=(libtinyobjloader-dev)

# The fuzz targets (scripts/fuzz): clang, and libFuzzer with clang's sanitizer
# runtimes, which Debian 12 ships in libclang-rt-14-dev (only recommended by clang).
ORVANTA_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# Installs the packages given, by default ORVANTA_PACKAGES.
ensure_packages() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${ORVANTA_PACKAGES[@]}")
  local missing=()
  local package
  for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  # Another install running at the same time is waited for, not failed on.
  local lock=(-o DPkg::Lock::Timeout=600)
  "${sudo[@]}" apt-get "${lock[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}
