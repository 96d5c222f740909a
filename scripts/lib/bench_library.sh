# The generated benchmark library, shared by the benchmarks that run whole
# searches; sourced, never run on its own.

# ensure_search_library DIR FILES: FILES short MP3 tracks in DIR, a third of
# them FLAC re-encodes of others, generated once (DIR/.complete marks it done).
ensure_search_library() {
  local library=$1 files=$2
  [ -f "$library/.complete" ] && return 0
  echo "Generating $files tracks in $library (once)..." >&2
  rm -rf "$library"
  mkdir -p "$library"
  local originals=$(( files * 2 / 3 )) i a b n expr seconds
  for i in $(seq 1 "$originals"); do
    # Each track its own melody: tones that change every half second.
    a=$(( 200 + (i * 37) % 900 )); b=$(( 50 + (i * 53) % 400 )); n=$(( 3 + i % 5 ))
    expr="sin(2*PI*t*($a+$b*floor(mod(t*2\,$n))))*0.4"
    seconds=$(( 25 + i % 20 ))
    ffmpeg -v error -nostdin -y -f lavfi -i "aevalsrc=$expr:s=44100:d=$seconds" -c:a libmp3lame -b:a 128k \
      "$library/track$i.mp3"
  done
  for i in $(seq 1 $(( files - originals ))); do
    ffmpeg -v error -nostdin -y -i "$library/track$i.mp3" -c:a flac "$library/copy$i.flac"
  done
  touch "$library/.complete"
}
