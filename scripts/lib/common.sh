# Shared helpers for the project's scripts; sourced, never run on its own.
# shellcheck shell=bash disable=SC2034 # the package lists are for the scripts that source this

SONALYNE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Every script stops at the first command that fails (set -e) and then says
# which step failed, which command, with what status and what to do: a bare
# exit status tells a user nothing. errtrace carries the trap into functions,
# inherit_errexit makes a failure inside $(...) stop there too.
set -o errtrace
shopt -s inherit_errexit
# The script as the README names it (scripts/run), wherever it was started from.
SONALYNE_SCRIPT=$(realpath -m --relative-to="$SONALYNE_ROOT" "$0")
[[ $SONALYNE_SCRIPT == ../* ]] && SONALYNE_SCRIPT=$0
SONALYNE_STEP=""

# step DESCRIPTION: names what the script does next, for the message should it
# fail ("while DESCRIPTION").
step() {
  SONALYNE_STEP=$1
}

report_failure() {
  local status=$1 command=$2 file=${3#"$SONALYNE_ROOT"/} line=$4
  # A function that returned its failure: the call is what failed, and the
  # line holds it.
  if [[ $command == return* ]] && [ -f "$3" ]; then
    command=$(sed -n "${line}{s/^[[:space:]]*//;p}" "$3")
  fi
  # (No early return here: bash 5.2 warns about a return from a trap's
  # function inside $(...).)
  if [ "$BASHPID" != "$$" ]; then
    # Inside $(...) or ( ... ): the command that failed there; the shell that
    # started it says the rest.
    echo "$SONALYNE_SCRIPT: \`$command\` exited with status $status ($file, line $line)." >&2
  else
    echo "$SONALYNE_SCRIPT failed${SONALYNE_STEP:+ while $SONALYNE_STEP}: \`$command\` exited with status" \
      "$status ($file, line $line)." >&2
    echo "The messages above say why; when that is mended, run $SONALYNE_SCRIPT again." >&2
  fi
}
trap 'report_failure "$?" "$BASH_COMMAND" "${BASH_SOURCE[0]:-$0}" "$LINENO"' ERR

# Debian 12 packages, one list per use, so each command installs only what it
# needs.
# Building the program (both front ends, the man pages and the window's
# translations) and running it (Qt's own translations for the window's
# standard buttons and dialogs).
SONALYNE_BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config scdoc
  libavformat-dev libavcodec-dev libavutil-dev libswresample-dev
  libfftw3-dev libchromaprint-dev libssl-dev zlib1g-dev libpugixml-dev libsqlite3-dev
  qt6-base-dev qt6-multimedia-dev qt6-l10n-tools qt6-translations-l10n
)
# The tests: fixtures encoded by ffmpeg, a private session bus, the checks of
# the installed tree (desktop entry, AppStream data, man pages, completions),
# and the benchmark library, since the tests' build compiles the benchmarks.
SONALYNE_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev ffmpeg musepack-tools dbus-daemon
  desktop-file-utils appstream man-db bash-completion zsh fish
)
SONALYNE_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
SONALYNE_BENCH_PACKAGES=(libbenchmark-dev hyperfine ffmpeg)
SONALYNE_SCREENSHOT_PACKAGES=(ffmpeg xvfb xauth)
# Building the Debian package and checking it.
SONALYNE_PACKAGE_PACKAGES=(build-essential debhelper lintian)
# Making the fresh Debian 12 roots of scripts/check-fresh.
SONALYNE_FRESH_PACKAGES=(mmdebstrap)
# Refreshing the translations' .ts files from the sources (scripts/translations).
SONALYNE_TRANSLATION_PACKAGES=(qt6-l10n-tools)
# Rendering the icon's PNG sizes from its SVG (scripts/icons).
SONALYNE_ICON_PACKAGES=(librsvg2-bin)

# How long the package installation waits for another one to finish.
SONALYNE_APT_LOCK_WAIT_SECONDS=600

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# Runs apt-get as root. While another installation holds the package
# manager's lock, waits for it (up to SONALYNE_APT_LOCK_WAIT_SECONDS, saying so
# once) instead of failing. apt-get's own output goes to standard error; when
# it fails for a reason the user has to mend first, says what to do.
apt_get() {
  local log status deadline=$((SECONDS + SONALYNE_APT_LOCK_WAIT_SECONDS)) waiting=""
  log=$(mktemp)
  while :; do
    status=0
    # Untranslated messages, so a lock can be told from other failures.
    as_root env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" >&2 2>"$log" || status=$?
    if [ "$status" -ne 0 ] && [ "$SECONDS" -lt "$deadline" ] &&
      grep -q -e 'Could not get lock' -e 'is another process using it' "$log"; then
      if [ -z "$waiting" ]; then
        echo "Another package installation is running; waiting for it to finish (up to" \
          "$((SONALYNE_APT_LOCK_WAIT_SECONDS / 60)) minutes)..." >&2
        grep -m 1 -e 'Could not get lock' "$log" >&2 || true
        waiting=1
      fi
      sleep 5
      continue
    fi
    cat "$log" >&2
    if [ "$status" -ne 0 ]; then
      if grep -q -e 'Could not get lock' -e 'is another process using it' "$log"; then
        echo "The other package installation did not finish in time; run this command again when it has." >&2
      elif grep -q 'dpkg was interrupted' "$log"; then
        echo "An earlier package installation was interrupted. Finish it with \`sudo dpkg --configure -a\`" \
          "(as root: \`dpkg --configure -a\`), then run this command again." >&2
      fi
    fi
    rm -f "$log"
    return "$status"
  done
}

# Prints, one per line, those of the packages given that dpkg does not list as
# installed: never heard of, removed with their configuration left, half
# installed, unpacked or half configured. A package that is installed and only
# waits for a trigger to run counts as installed: its files are all there.
# Asks for every package dpkg knows rather than for the ones given, because
# dpkg-query exits 1 for a name it has never heard of, which on a new machine
# is every one of them.
missing_packages() {
  local installed
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' |
    awk '$1 == "installed" || $1 == "triggers-pending" || $1 == "triggers-awaited" { print $2 }' | sort -u)
  printf '%s\n' "$@" | sort -u | comm -13 <(printf '%s\n' "$installed") -
}

# Installs the packages given that are not installed yet; runs apt-get update
# once, and only when something is missing. Fails with a message that says what
# to do; the stamp that skips the check next time is written only once every
# package is installed.
ensure_packages() {
  [ "$#" -eq 0 ] && return 0
  # A start with nothing to install stays quick: a set found complete is not
  # asked about again until the package database changes.
  local stamp
  stamp="$SONALYNE_ROOT/build/.packages-$(printf '%s\n' "$@" | cksum | cut -d ' ' -f 1)"
  [ "$stamp" -nt "${DPKG_ADMINDIR:-/var/lib/dpkg}/status" ] && return 0
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "$SONALYNE_SCRIPT installs its Debian 12 packages with dpkg and apt-get, and this system has" \
      "neither; install these by hand: $*" >&2
    return 1
  fi
  local missing
  missing=$(missing_packages "$@")
  if [ -n "$missing" ]; then
    # shellcheck disable=SC2086 # one package name per word
    echo "Installing missing packages:" $missing >&2
    if [ "$(id -u)" -ne 0 ]; then
      if ! command -v sudo >/dev/null; then
        echo "Installing packages needs root: run this command as root once, or install sudo." >&2
        return 1
      fi
      # Asks for the password (when sudo wants one) before anything else, so
      # a refusal is not mistaken for a network or archive fault.
      sudo -v || {
        echo "Installing packages needs root, and sudo refused: run this command as root once, or" \
          "ask whoever administers this machine to install the packages above." >&2
        return 1
      }
    fi
    apt_get update -q || {
      echo "Could not update the package lists: apt-get's messages above say why (often the network" \
        "connection to the Debian archive or /etc/apt/sources.list). Run this command again when that is mended." >&2
      return 1
    }
    # shellcheck disable=SC2086
    apt_get install -y -q --no-install-recommends $missing || {
      echo "Could not install the packages above; apt-get's messages say why. Run this command again" \
        "when that is mended." >&2
      return 1
    }
    missing=$(missing_packages "$@")
    if [ -n "$missing" ]; then
      # shellcheck disable=SC2086
      echo "apt-get reported success, yet these packages are still not installed:" $missing"." \
        "\`dpkg -l\` shows their state; install them by hand, then run this command again." >&2
      return 1
    fi
  fi
  mkdir -p "$SONALYNE_ROOT/build"
  touch "$stamp"
}

# Configures (when needed) and builds one build folder.
#   configure_and_build DIR BUILD_TYPE [extra cmake arguments...]
configure_and_build() {
  local dir=$1 type=$2
  shift 2
  cmake -S "$SONALYNE_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >&2
  cmake --build "$dir" >&2
}

# Like configure_and_build, but silent when nothing changed: the configuration
# runs only for a new build folder or other arguments (the build itself
# re-runs it when a CMake file changed), and the build's output shows only
# when there is something to build or it fails.
#   build_quietly DIR BUILD_TYPE [extra cmake arguments...]
build_quietly() {
  local dir=$1 type=$2 log
  shift 2
  # The translation files are listed when the build is configured, so a new
  # language configures it again.
  local arguments="-DCMAKE_BUILD_TYPE=$type $* $(cd "$SONALYNE_ROOT" && echo translations/*.ts)"
  local stamp="$dir/.sonalyne-configure-arguments"
  if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$arguments" ]; then
    log=$(mktemp)
    if ! cmake -S "$SONALYNE_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >"$log" 2>&1; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    rm -f "$log"
    printf '%s' "$arguments" >"$stamp"
  fi
  if ninja -C "$dir" -n 2>/dev/null | grep -q '^ninja: no work to do'; then
    return 0
  fi
  cmake --build "$dir" >&2
}
