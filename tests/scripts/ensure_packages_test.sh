#!/usr/bin/env bash
# Runs the scripts' package step (ensure_packages of scripts/lib/common.sh) on
# a table of machine states, with stand-ins for dpkg-query, apt-get, sudo, id
# and sleep first on a PATH that holds nothing else of the system's package
# tools, so the real package manager is never asked. Checks what is asked to
# be installed, that the stamp which skips the check is written only after a
# success, and that every failure says what went wrong and what to do.
#   ensure_packages_test.sh [SOURCE_DIR]
set -euo pipefail

source_dir=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
cases=0

# A copy of the scripts' library, so that the stamps go to the copy's build
# folder, and a script that runs the package step as the scripts do.
repo="$work/repo"
mkdir -p "$repo/scripts/lib"
cp "$source_dir/scripts/lib/common.sh" "$repo/scripts/lib/"
cat >"$repo/scripts/run" <<'SCRIPT'
#!/usr/bin/env bash
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
SONALYNE_APT_LOCK_WAIT_SECONDS=$LOCK_WAIT_SECONDS
step "installing packages"
ensure_packages cmake fish ninja-build zsh
SCRIPT

bin="$work/bin"
mkdir -p "$bin"
for tool in bash awk sort comm cksum cut mktemp grep cat rm mkdir touch env basename dirname realpath sed head tr; do
  ln -s "$(command -v "$tool")" "$bin/$tool"
done

# dpkg-query as the package step uses it: -W -f FORMAT lists every package in
# $FAKE_DPKG/status ("STATUS NAME" lines) and exits 0; asked for names, it
# exits 1 when one is unknown, as the real one does.
cat >"$bin/dpkg-query" <<'STANDIN'
#!/bin/bash
echo "dpkg-query $*" >>"$FAKE_LOG"
format='${Package}\n'
names=()
for argument in "$@"; do
  case $argument in
    -W) ;;
    -f=*) format=${argument#-f=} ;;
    *) names+=("$argument") ;;
  esac
done
status=0
for name in "${names[@]}"; do
  grep -q " $name\$" "$FAKE_DPKG/status" || { echo "dpkg-query: no packages found matching $name" >&2; status=1; }
done
while read -r state name; do
  line=${format//'${Package}'/$name}
  printf '%b' "${line//'${db:Status-Status}'/$state}"
done <"$FAKE_DPKG/status"
exit $status
STANDIN

# apt-get: logs each call (with "as root" when sudo or uid 0 ran it) and acts
# as $FAKE_APT says, a list of words:
#   locked=N       the first N calls fail on the package manager's lock
#   fail-update    update fails        fail-install  install fails
#   interrupted    install finds an interrupted dpkg run
#   no-op          install reports success but installs nothing
# Otherwise install marks the packages named as installed.
cat >"$bin/apt-get" <<'STANDIN'
#!/bin/bash
calls=$(($(cat "$FAKE_DPKG/apt-calls" 2>/dev/null || echo 0) + 1))
echo "$calls" >"$FAKE_DPKG/apt-calls"
root="as user"
[ "${FAKE_SUDO:-}" = 1 ] || [ "$FAKE_UID" = 0 ] && root="as root"
echo "apt-get $* ($root)" >>"$FAKE_LOG"
has() { [[ " $FAKE_APT " == *" $1 "* ]]; }
if [[ " $FAKE_APT " =~ \ locked=([0-9]+)\  ]] && [ "$calls" -le "${BASH_REMATCH[1]}" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
  exit 100
fi
case $1 in
  update)
    has fail-update && { echo "E: Failed to fetch http://deb.example/dists/bookworm/InRelease" >&2; exit 100; }
    ;;
  install)
    has fail-install && { echo "E: Unable to locate package ${!#}" >&2; exit 100; }
    has interrupted && {
      echo "E: dpkg was interrupted, you must manually run 'dpkg --configure -a' to correct the problem." >&2
      exit 100
    }
    has no-op && exit 0
    for name in "$@"; do
      [[ $name == -* || $name == install ]] && continue
      sed -i "/ $name\$/d" "$FAKE_DPKG/status"
      echo "installed $name" >>"$FAKE_DPKG/status"
    done
    ;;
esac
exit 0
STANDIN

# sudo: -v succeeds unless $FAKE_SUDO_REFUSES; anything else runs as root.
cat >"$bin/sudo" <<'STANDIN'
#!/bin/bash
echo "sudo $*" >>"$FAKE_LOG"
if [ "$1" = -v ]; then
  [ -z "${FAKE_SUDO_REFUSES:-}" ] || { echo "Sorry, user may not run sudo on this machine." >&2; exit 1; }
  exit 0
fi
FAKE_SUDO=1 exec "$@"
STANDIN

cat >"$bin/id" <<'STANDIN'
#!/bin/bash
[ "$1" = -u ] && echo "$FAKE_UID"
STANDIN

# The lock wait polls with sleep; here it returns at once.
cat >"$bin/sleep" <<'STANDIN'
#!/bin/bash
echo "sleep $*" >>"$FAKE_LOG"
STANDIN
chmod +x "$bin"/*

# check CASE UID DPKG_STATES APT_BEHAVIOUR EXPECTED_STATUS EXPECTED_INSTALL \
#       EXPECTED_STAMP EXPECTED_MESSAGE [options]
# Runs `ensure_packages cmake fish ninja-build zsh` from a script, on a
# machine where dpkg knows the packages in DPKG_STATES ("name=status ...").
#   EXPECTED_INSTALL   the packages apt-get install is asked for, "-" for no
#                      install at all
#   EXPECTED_MESSAGE   an extended regular expression the messages must match
#                      ("" for none)
#   options            no-sudo (sudo is not installed), sudo-refuses,
#                      lock-wait=SECONDS, stamp (a stamp from an earlier
#                      success is there), must-not-log=REGEX
check() {
  local name=$1 uid=$2 states=$3 apt=$4 expected_status=$5 expected_install=$6 expected_stamp=$7 expected_message=$8
  shift 8
  cases=$((cases + 1))
  local dir="$work/case$cases" lock_wait=600 path="$bin" refuses="" must_not_log="" option
  rm -rf "$repo/build" "$dir"
  mkdir -p "$dir"
  for option in "$@"; do
    case $option in
      no-sudo)
        path="$dir/bin"
        mkdir -p "$path"
        cp -P "$bin"/* "$path/"
        rm "$path/sudo"
        ;;
      sudo-refuses) refuses=1 ;;
      lock-wait=*) lock_wait=${option#lock-wait=} ;;
      stamp) mkdir -p "$repo/build" && touch "$repo/build/.packages-$(printf '%s\n' cmake fish ninja-build zsh | cksum |
        cut -d ' ' -f 1)" ;;
      must-not-log=*) must_not_log=${option#must-not-log=} ;;
    esac
  done
  local state
  for state in bash=installed $states; do
    echo "${state#*=} ${state%%=*}"
  done >"$dir/status"
  # The database is older than any stamp the step writes.
  touch -d '1 hour ago' "$dir/status"
  local status=0
  FAKE_LOG="$dir/log" FAKE_DPKG="$dir" FAKE_UID=$uid FAKE_APT=$apt FAKE_SUDO_REFUSES=$refuses \
    DPKG_ADMINDIR="$dir" PATH="$path" LOCK_WAIT_SECONDS=$lock_wait bash "$repo/scripts/run" >"$dir/out" 2>&1 ||
    status=$?
  touch "$dir/log"

  local problems=()
  [ "$status" = "$expected_status" ] || problems+=("exit status $status, expected $expected_status")
  local installs
  installs=$(sed -n 's/^apt-get install .*--no-install-recommends \(.*\) (.*)$/\1/p' "$dir/log" | sort -u)
  [ "${installs:--}" = "$expected_install" ] ||
    problems+=("asked to install '${installs:--}', expected '$expected_install'")
  local stamps=0
  [ -d "$repo/build" ] && stamps=$(find "$repo/build" -name '.packages-*' | wc -l)
  [ "$stamps" = "$expected_stamp" ] || problems+=("$stamps stamps, expected $expected_stamp")
  if [ -n "$expected_message" ]; then
    grep -Eq "$expected_message" "$dir/out" || problems+=("no message matching /$expected_message/")
  fi
  if [ "$expected_status" != 0 ]; then
    # A failure never ends in silence: the script names the failed step too.
    grep -q '^scripts/run failed while installing packages: `ensure_packages cmake fish ninja-build zsh` exited with status 1 (scripts/run, line 6)' "$dir/out" ||
      problems+=("the failure is not reported with the failing command")
  fi
  if [ -n "$must_not_log" ] && grep -Eq "$must_not_log" "$dir/log"; then
    problems+=("called: $(grep -E "$must_not_log" "$dir/log" | head -n 1)")
  fi
  if [ "${#problems[@]}" -ne 0 ]; then
    failures=$((failures + 1))
    echo "FAILED: $name" >&2
    printf '  %s\n' "${problems[@]}" >&2
    echo "  calls:" >&2
    sed 's/^/    /' "$dir/log" >&2
    echo "  messages:" >&2
    sed 's/^/    /' "$dir/out" >&2
  fi
}

# The machine states, run as root (uid 0) unless a case says otherwise.
all_installed="cmake=installed fish=installed ninja-build=installed zsh=installed"

check "a new machine: dpkg has never heard of any" \
  0 "" "" 0 "cmake fish ninja-build zsh" 1 "^Installing missing packages: cmake fish ninja-build zsh$"
check "removed with the configuration left counts as missing" \
  0 "cmake=installed fish=installed ninja-build=installed zsh=config-files" "" 0 "zsh" 1 ""
check "half-installed, unpacked and half-configured are missing, a pending trigger is not" \
  0 "cmake=half-configured fish=unpacked ninja-build=triggers-pending zsh=half-installed" "" 0 "cmake fish zsh" 1 ""
check "all installed: no package manager call, and the stamp is written" \
  0 "$all_installed" "" 0 "-" 1 "" "must-not-log=^(apt-get|sudo)"
check "a stamp newer than the package database skips the check" \
  0 "" "" 0 "-" 1 "" stamp "must-not-log=."
check "a user with sudo: sudo asked first, apt-get run through it" \
  1000 "cmake=installed fish=installed ninja-build=installed" "" 0 "zsh" 1 "" "must-not-log=\(as user\)"
check "a user without sudo is told to run it as root" \
  1000 "" "" 1 "-" 0 "needs root: run this command as root once, or install sudo" no-sudo "must-not-log=^apt-get"
check "a user whom sudo refuses is told so, not sent to the network" \
  1000 "" "" 1 "-" 0 "sudo refused" sudo-refuses "must-not-log=^apt-get"
check "a lock held, then released: waits and installs" \
  0 "" "locked=2" 0 "cmake fish ninja-build zsh" 1 "waiting for it to finish" "must-not-log=^sleep [^5]"
check "a lock held past the wait: fails and says so" \
  0 "" "locked=99" 1 "-" 0 "did not finish in time" lock-wait=0
check "the package lists cannot be updated" \
  0 "" "fail-update" 1 "-" 0 "Could not update the package lists"
check "apt-get cannot install" \
  0 "" "fail-install" 1 "cmake fish ninja-build zsh" 0 "Could not install the packages above"
check "an interrupted dpkg run: the user is told to finish it" \
  0 "zsh=half-configured" "interrupted" 1 "cmake fish ninja-build zsh" 0 "sudo dpkg --configure -a"
check "apt-get reports success without installing" \
  0 "cmake=installed" "no-op" 1 "fish ninja-build zsh" 0 "still not installed: fish ninja-build zsh"

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
