# scripts/bench library [DIR]: the whole command-line search of DIR (default:
# the tracks of the Debian package singularity-music) on two threads without
# the fingerprint cache, against Chromaprint's fpcalc over the same files with
# two jobs, alternating the two over several rounds (BENCH_ROUNDS, default 3)
# and taking each one's median. Last line: "search/fpcalc time ratio: R".
# Sourced by scripts/bench after the release build; BENCH_BUILD is that build.

ensure_packages libchromaprint-tools
rounds=${BENCH_ROUNDS:-3}
cli="$BENCH_BUILD/src/cli/sonalyne-cli"
audio_pattern='\.(aac|ac3|aif|aiff|ape|flac|m4a|mp2|mp3|mpc|oga|ogg|opus|spx|tta|wav|wma|wv)$'

if [ $# -ge 1 ]; then
  [ -d "$1" ] || { echo "library: no such folder: $1" >&2; exit 2; }
  folder=$(realpath "$1")
else
  ensure_packages singularity-music
  # The package's tracks, wherever it keeps them: the folder of the first one.
  folder=$(dirname "$(dpkg -L singularity-music | grep -iE "$audio_pattern" | head -n 1)")
fi
mapfile -d '' files < <(find "$folder" -type f -regextype posix-extended -iregex ".*$audio_pattern" -print0 | sort -z)
[ "${#files[@]}" -gt 0 ] || { echo "library: no audio files found" >&2; exit 2; }
echo "library: ${#files[@]} files in $folder, $rounds rounds"

now() { date +%s%N; }

run_search() {
  "$cli" --quiet --yes --no-cache --threads 2 "$folder" >/dev/null || [ $? -eq 1 ]
}
run_fpcalc() {
  # fpcalc 1.5 with FFmpeg 5 reports the end of the file as an error after
  # it has printed the fingerprint; the fingerprint is what counts.
  printf '%s\0' "${files[@]}" | xargs -0 -P 2 -n 1 sh -c 'fpcalc -length 0 "$0" >/dev/null 2>&1 || true'
}

measure() {
  local start end
  start=$(now)
  "run_$1" || { echo "library: the $1 run failed" >&2; return 1; }
  end=$(now)
  echo $(((end - start) / 1000000))
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

search_ms=()
fpcalc_ms=()
for ((round = 1; round <= rounds; round++)); do
  # Each round reverses the order, so neither always runs first.
  order=(search fpcalc)
  ((round % 2)) || order=(fpcalc search)
  for tool in "${order[@]}"; do
    ms=$(measure "$tool")
    case $tool in
      search) search_ms+=("$ms") ;;
      fpcalc) fpcalc_ms+=("$ms") ;;
    esac
  done
  echo "round $round: search ${search_ms[-1]} ms, fpcalc ${fpcalc_ms[-1]} ms"
done
s=$(median "${search_ms[@]}")
f=$(median "${fpcalc_ms[@]}")
echo "median: search $s ms, fpcalc $f ms"
awk -v a="$s" -v b="$f" 'BEGIN {printf "search/fpcalc time ratio: %.2f\n", a / b}'
