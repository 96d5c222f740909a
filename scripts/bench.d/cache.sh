# scripts/bench cache [DIR]: a whole command-line search of DIR (default: the
# generated library of scripts/bench search, 300 tracks) with an empty
# fingerprint cache, then the same search again with the cache it left (best
# of three), at FFT size 256 and with a private cache and settings folder.
# Prints both times, the cache's size and its size per hour of audio.
# Last line: "warm/cold search time ratio: R".
# Sourced by scripts/bench after the release build; BENCH_BUILD is that build.
cli="$BENCH_BUILD/src/cli/sonalyne-cli"
if [ $# -ge 1 ]; then
  library=$1
else
  library="$BENCH_BUILD/search-library-300"
  source "$SONALYNE_ROOT/scripts/lib/bench_library.sh"
  ensure_search_library "$library" 300
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cache="$home/cache/Korvath/Sonalyne/cache.sqlite"

timed_search() {
  local start end
  start=$(date +%s.%N)
  XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" \
    "$cli" --quiet --yes --fft-size 256 "$library" > /dev/null || [ $? -eq 1 ]
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

# Cold: the file cache of the operating system is warm from generating or an
# earlier run, so only the fingerprint cache differs between the two.
cold=$(timed_search)
warm=""
for run in 1 2 3; do
  seconds=$(timed_search)
  if [ -z "$warm" ] || awk -v s="$seconds" -v b="$warm" 'BEGIN { exit !(s < b) }'; then warm=$seconds; fi
done

bytes=0
for file in "$cache" "$cache-wal" "$cache-shm"; do
  [ -f "$file" ] && bytes=$(( bytes + $(stat -c %s "$file") ))
done
# The audio's total playtime, as the command line reads it.
seconds=$(find "$library" -type f ! -name '.*' -print0 |
  xargs -0 -r "$cli" info 2>/dev/null |
  awk -F': ' '/^Playtime: / { split($2, t, ":"); total += t[1] * 3600 + t[2] * 60 + t[3] } END { print total + 0 }')

printf 'cold search (empty cache): %.2f s\n' "$cold"
printf 'warm search (best of 3): %.2f s\n' "$warm"
printf 'audio: %.2f hours; cache: %.2f MB\n' "$(awk -v s="$seconds" 'BEGIN { print s / 3600 }')" \
  "$(awk -v b="$bytes" 'BEGIN { print b / 1e6 }')"
printf 'cache size per hour of audio: %.3f MB\n' \
  "$(awk -v b="$bytes" -v s="$seconds" 'BEGIN { print (s > 0 ? b / 1e6 / (s / 3600) : 0) }')"
printf 'warm/cold search time ratio: %.3f\n' "$(awk -v a="$warm" -v b="$cold" 'BEGIN { print a / b }')"
