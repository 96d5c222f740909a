# scripts/bench acoustic [RECORDS]: the compare stage alone on RECORDS records
# (default 50,000) whose fingerprints are pieced together from real music (the
# tracks of the Debian package singularity-music), with realistic playtimes and
# the playtime limit on: once comparing peak fingerprints, once comparing
# acoustic fingerprints, on the same records and pairs. Also prints the bit
# error rates of real re-encodes (the first four tracks as MP3, AAC, Opus and
# WMA, made once and kept in the build folder) and of different pieces. Last
# line: "acoustic compare time / frame compare time: R".
# Sourced by scripts/bench after the release build; BENCH_BUILD is that build.

ensure_packages singularity-music
records=${1:-50000}
mapfile -t tracks < <(dpkg -L singularity-music | grep -iE '\.ogg$' | sort)
[ "${#tracks[@]}" -gt 0 ] || { echo "acoustic: no music found" >&2; exit 2; }

copies="$BENCH_BUILD/acoustic-copies"
mkdir -p "$copies"
for ((n = 0; n < 4 && n < ${#tracks[@]}; n++)); do
  for format in "mp3 -c:a libmp3lame -b:a 128k" "m4a -c:a aac -b:a 128k" "opus -c:a libopus -b:a 96k" \
    "wma -c:a wmav2 -b:a 128k"; do
    read -r extension codec <<<"$format"
    target="$copies/$n.$extension"
    [ -f "$target" ] && continue
    # shellcheck disable=SC2086 # the codec options are words on purpose
    ffmpeg -v error -nostdin -y -i "${tracks[$n]}" $codec "$copies/.tmp.$extension" &&
      mv "$copies/.tmp.$extension" "$target"
  done
done

"$BENCH_BUILD/bench/acoustic/acoustic_bench" --records "$records" --copies "$copies" "${tracks[@]}"
