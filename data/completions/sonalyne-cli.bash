# bash completion for sonalyne-cli                          -*- shell-script -*-

_sonalyne_cli() {
  local cur prev words cword split
  _init_completion -s || return

  local types="aac ac3 aif aifc aiff alac ape fla flac flc m4a m4b mp1 mp2 mp3 mp4 mpa mpc mpg oga ogg opus spx
    tta wav wma wv"

  if [[ ${words[1]-} == info && $cword -gt 1 ]]; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W '--tags --help' -- "$cur"))
    else
      _filedir
    fi
    return
  fi

  case $prev in
    --fft-size)
      COMPREPLY=($(compgen -W '256 512 1024 2048 4096 8192 16384' -- "$cur"))
      return
      ;;
    --types | --prefer)
      # A comma-separated list: complete its last item, keep the ones before.
      local done=""
      [[ $cur == *,* ]] && done=${cur%,*},
      COMPREPLY=($(compgen -P "$done" -W "$types" -- "${cur##*,}"))
      compopt -o nospace
      return
      ;;
    --xml)
      _filedir xml
      return
      ;;
    --protect)
      _filedir -d
      return
      ;;
    --frequency-variation | --frame-variation | --tolerance | --playtime-limit | --min-playtime | \
      --acoustic-similarity | --album-match | --threads)
      return
      ;;
  esac
  $split && return

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W '--whole-computer --fft-size --frequency-variation --frame-variation --tolerance
      --playtime-limit --no-playtime-limit --min-playtime --trim-silence --no-trim-silence --acoustic --no-acoustic
      --acoustic-similarity --fast-compare --no-fast-compare --follow-symlinks --no-follow-symlinks --types --xml
      --json --no-cache --clear-cache
      --albums --removable -0 --null --protect --prefer --album-match --threads --debug-mode -y --yes -q --quiet -h --help --version' -- "$cur"))
    return
  fi

  # Folders to search; the first word may also be the info command.
  [[ $cword -eq 1 ]] && COMPREPLY=($(compgen -W 'info' -- "$cur"))
  _filedir -d
} &&
  complete -F _sonalyne_cli sonalyne-cli
