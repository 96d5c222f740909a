# Shared helpers for the project's scripts; sourced, never run on its own.

SONALYNE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Debian 12 packages the build, the tests and the program need. One list, so the
# test and run commands can never drift apart.
SONALYNE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libavformat-dev libavcodec-dev libavutil-dev libswresample-dev
  libfftw3-dev libchromaprint-dev libssl-dev zlib1g-dev libpugixml-dev
  qt6-base-dev qt6-multimedia-dev
  libgtest-dev libgmock-dev ffmpeg musepack-tools xvfb xauth dbus-daemon
  clang libclang-rt-14-dev
)

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# Installs the packages given that are not installed yet; runs apt-get update
# once, and only when something is missing.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}" >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

ensure_dependencies() {
  ensure_packages "${SONALYNE_PACKAGES[@]}"
}

# Configures (when needed) and builds one build folder.
#   configure_and_build DIR BUILD_TYPE [extra cmake arguments...]
configure_and_build() {
  local dir=$1 type=$2
  shift 2
  cmake -S "$SONALYNE_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >&2
  cmake --build "$dir" >&2
}
