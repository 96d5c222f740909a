# scripts/bench scale [RECORDS]: the command-line search of a library of
# RECORDS tracks (default 250,000) without decoding anything: small
# placeholder files and a fingerprint cache filled with the rows a search
# would have left for them, their fingerprints pieced together from real music
# (the tracks of the Debian package singularity-music) with the playtimes of a
# music collection, one in ten a copy. The library and its cache are made once
# and kept in the build folder. Then three searches on two threads, each with
# its wall and CPU time, peak memory and pairs visited: with an empty pair
# memory, unchanged (three rounds), and after adding 1 % new records (with
# their cache rows: what is measured is the search beyond decoding them),
# then after adding 1,000 more (the size of a large purchase or rip session).
# Last line: "repeat search seconds: S", the median wall time of the
# unchanged search. With --fast-compare after RECORDS, every search uses the
# fast compare (and its own pair memory); each line then also says how many
# pairs had their fingerprints compared.
# Sourced by scripts/bench after the release build; BENCH_BUILD is that build.

ensure_packages singularity-music time
records=${1:-250000}
fast=()
[ "${2:-}" = --fast-compare ] && fast=(--fast-compare)
added=$(( records / 100 ))
more=1000
mapfile -t tracks < <(dpkg -L singularity-music | grep -iE '\.ogg$' | sort)
[ "${#tracks[@]}" -gt 0 ] || { echo "scale: no music found" >&2; exit 2; }
cli="$BENCH_BUILD/src/cli/sonalyne-cli"
make="$BENCH_BUILD/bench/scale/scale_library"
work="$BENCH_BUILD/scale-$records"
library="$work/library"
home="$work/home"
cache="$home/cache/Korvath/Sonalyne/cache.sqlite"

if [ ! -f "$work/.complete" ]; then
  echo "Making $records records in $work (once)..." >&2
  rm -rf "$work"
  mkdir -p "$work"
  "$make" --records "$records" --library "$library/base" --cache "$cache" "${tracks[@]}" | tee "$work/made"
  touch "$work/.complete"
fi
cat "$work/made"
rm -rf "$library/added" "$library/more"
"$make" --forget-pairs --cache "$cache"

load() { cut -d' ' -f1-3 /proc/loadavg; }
walls=()
search() {
  local name=$1 status=0
  local before
  before=$(load)
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" \
    env XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" \
    "$cli" --yes --json --threads 2 --fft-size 256 "${fast[@]}" "$library" > "$work/result.json" 2> "$work/errors" ||
    status=$?
  [ "$status" -le 1 ] || { cat "$work/errors" >&2; exit 1; }
  local wall user system memory pairs remembered groups cached
  read -r wall user system memory < "$work/time"
  summary=$(grep '"summary"' "$work/result.json")
  pairs=$(grep -o '"compared_pairs": [0-9]*' <<<"$summary" | grep -o '[0-9]*$')
  remembered=$(grep -o '"remembered_pairs": [0-9]*' <<<"$summary" | grep -o '[0-9]*$')
  compared=$(grep -o '"fingerprint_pairs": [0-9]*' <<<"$summary" | grep -o '[0-9]*$')
  groups=$(grep -o '"groups": [0-9]*' <<<"$summary" | grep -o '[0-9]*$')
  cached=$(grep -o '[0-9]* files came from the cache' <<<"$summary" | grep -o '^[0-9]*')
  printf '%s: wall %.1f s, CPU %.1f s, peak memory %.0f MB, pairs visited %s (fingerprints compared in %s), matched pairs from the memory %s, groups %s, files from the cache %s (load average %s before, %s after)\n' \
    "$name" "$wall" "$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')" \
    "$(awk -v k="$memory" 'BEGIN { print k / 1024 }')" "$pairs" "$compared" "$remembered" "$groups" "${cached:-0}" \
    "$before" "$(load)"
  walls+=("$wall")
}

search "search 1 (empty pair memory)"
# The unchanged search is short: three rounds, and the median counts.
for round in 1 2 3; do
  search "search 2 (unchanged, round $round)"
done
# add_records FOLDER COUNT: COUNT new records after the last one made, with their cache rows.
next=$records
add_records() {
  "$make" --records $(( next + $2 )) --from "$next" --library "$library/$1" --cache "$cache" "${tracks[@]}" > /dev/null
  next=$(( next + $2 ))
}
add_records added "$added"
search "search 3 ($added new records)"
add_records more "$more"
search "search 4 ($more more new records)"
printf 'repeat search seconds: %.1f\n' "$(printf '%s\n' "${walls[@]:1:3}" | sort -g | sed -n 2p)"
