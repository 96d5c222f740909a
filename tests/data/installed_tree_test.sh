#!/usr/bin/env bash
# Installs a build into a temporary prefix with `cmake --install` and checks
# the tree as the desktop and the shells will use it: the programs run, the
# desktop entry and the AppStream data validate, the icon is there at every
# size, the man pages render without warnings and name every option of
# --help, and the shell completions load and complete.
#   installed_tree_test.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# check DESCRIPTION COMMAND...: runs the command, failing with its output.
check() {
  local description=$1 output
  shift
  if ! output=$("$@" 2>&1); then
    fail "$description"
    printf '%s\n' "$output" >&2
  fi
}

cmake --install "$build" --prefix "$prefix" >/dev/null
# The shells and the programs keep their state here, not in the user's home.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"

# The programs, and what the window needs beside it.
for program in sonalyne sonalyne-cli; do
  check "$program --version runs from the installed tree" "$prefix/bin/$program" --version
done
[ -f "$prefix/share/sonalyne/PRIVACY.md" ] || fail "the privacy statement is not in share/sonalyne"

# Desktop entry and AppStream data.
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
check "desktop-file-validate $desktop" desktop-file-validate "$desktop"
grep -q "^Icon=$app_id\$" "$desktop" || fail "the desktop entry's icon is not $app_id"
grep -q '^Exec=sonalyne %F$' "$desktop" || fail "the desktop entry does not pass folders to sonalyne"
check "appstreamcli validate --strict --no-net $metainfo" appstreamcli validate --strict --no-net "$metainfo"
check "appstreamcli validate-tree --strict --no-net $prefix" appstreamcli validate-tree --strict --no-net "$prefix"

# The icon at every size of the theme, each PNG as large as its folder says.
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  if [ ! -f "$icon" ]; then
    fail "no $size pixel icon"
    continue
  fi
  # Width and height are the big-endian words at bytes 16 and 20 of the header.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [ "$width $height" = "$size $size" ] || fail "the $size pixel icon is $width x $height"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"

# Man pages: they render without warnings, and every option of --help is in
# the rendered text.
for page in sonalyne sonalyne-cli; do
  file="$prefix/share/man/man1/$page.1"
  if [ ! -f "$file" ]; then
    fail "no man page $page(1)"
    continue
  fi
  warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null) ||
    fail "man cannot render $page(1)"
  [ -z "$warnings" ] || fail "$page(1) renders with warnings: $warnings"
  # Into a pipe, man writes plain text.
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$file")
  help=$("$prefix/bin/$page" --help)
  [ "$page" = sonalyne-cli ] && help+=$'\n'$("$prefix/bin/$page" info --help)
  for option in $(printf '%s\n' "$help" | grep -oE '^ +(-[A-Za-z0-9], )?--?[A-Za-z0-9][A-Za-z0-9-]*' |
    grep -oE -- '--?[A-Za-z0-9][A-Za-z0-9-]*'); do
    grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|\$)" <<<"$rendered" || fail "$page(1) does not show $option"
  done
done

# Completions, each where its shell looks, and each completing.
bash_completion="$prefix/share/bash-completion/completions/sonalyne-cli"
zsh_completion="$prefix/share/zsh/site-functions/_sonalyne-cli"
fish_completion="$prefix/share/fish/vendor_completions.d/sonalyne-cli.fish"
mkdir -p "$work/cwd/Music/Rock" "$work/cwd/Misc"
touch "$work/cwd/song.mp3"

# bash: through bash-completion's own helpers, as an interactive shell loads it.
bash_complete() {
  (
    cd "$work/cwd"
    # shellcheck disable=SC1091
    source /usr/share/bash-completion/bash_completion
    source "$bash_completion"
    compopt() { :; }
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    read -ra COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _sonalyne_cli sonalyne-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
  )
}
fish_complete() {
  (cd "$work/cwd" && fish --no-config -c "source '$fish_completion'; complete -C '$1'" | cut -f1 | sort | tr '\n' ' ')
}
# expect_completion SHELL LINE EXPECTED: EXPECTED is the sorted candidates.
expect_completion() {
  local got
  got=$("${1}_complete" "$2")
  [ "$got" = "$3" ] || fail "$1 completes '$2' to '$got', not '$3'"
}

if [ -f "$bash_completion" ] && [ -f /usr/share/bash-completion/bash_completion ]; then
  expect_completion bash "sonalyne-cli --ty" "--types "
  expect_completion bash "sonalyne-cli --types mp3,fl" "mp3,fla mp3,flac mp3,flc "
  expect_completion bash "sonalyne-cli --fft-size 1" "1024 16384 "
  expect_completion bash "sonalyne-cli " "Misc Music info "
  expect_completion bash "sonalyne-cli --yes M" "Misc Music "
  expect_completion bash "sonalyne-cli info --t" "--tags "
  expect_completion bash "sonalyne-cli info s" "song.mp3 "
else
  fail "no bash completion (or bash-completion is not installed)"
fi
if [ -f "$fish_completion" ] && command -v fish >/dev/null; then
  expect_completion fish "sonalyne-cli --ty" "--types "
  expect_completion fish "sonalyne-cli --types=mp3,w" "--types=mp3,wav --types=mp3,wma --types=mp3,wv "
  expect_completion fish "sonalyne-cli --fft-size 1" "1024 16384 "
  expect_completion fish "sonalyne-cli " "Misc/ Music/ info "
  expect_completion fish "sonalyne-cli info --t" "--tags "
  expect_completion fish "sonalyne-cli info s" "song.mp3 "
else
  fail "no fish completion (or fish is not installed)"
fi
if [ -f "$zsh_completion" ] && command -v zsh >/dev/null; then
  check "zsh reads $zsh_completion" zsh -n "$zsh_completion"
else
  fail "no zsh completion (or zsh is not installed)"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures checks of the installed tree failed" >&2
  exit 1
fi
echo "The installed tree in $prefix passed every check."
