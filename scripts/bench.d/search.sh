# scripts/bench search [FILES]: the command line on a generated library of a
# few hundred short tracks (default 300; a third of them re-encodes of others)
# with 1 and with 2 worker threads, best of three runs each.
# Last line: "search speedup 2 threads over 1: S".
# Sourced by scripts/bench after the release build; BENCH_BUILD is that build.
files=${1:-300}
library="$BENCH_BUILD/search-library-$files"
cli="$BENCH_BUILD/src/cli/sonalyne-cli"

source "$SONALYNE_ROOT/scripts/lib/bench_library.sh"
ensure_search_library "$library" "$files"

best_time() {
  local threads=$1 best=""
  for run in 1 2 3; do
    local start end seconds
    start=$(date +%s.%N)
    "$cli" --quiet --yes --threads "$threads" "$library" > /dev/null
    end=$(date +%s.%N)
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
    if [ -z "$best" ] || awk -v s="$seconds" -v b="$best" 'BEGIN { exit !(s < b) }'; then best=$seconds; fi
  done
  echo "$best"
}

one=$(best_time 1)
two=$(best_time 2)
printf 'search with 1 thread: %.2f s\n' "$one"
printf 'search with 2 threads: %.2f s\n' "$two"
printf 'search speedup 2 threads over 1: %.2f\n' "$(awk -v a="$one" -v b="$two" 'BEGIN { print a / b }')"
