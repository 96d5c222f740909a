# scripts/bench fingerprint [DIR]: decodes and fingerprints every audio file
# under DIR (default: the tracks of the Debian package singularity-music) on one
# thread, with the acoustic fingerprint (as a search does by default) and
# without it, and times the same files through FFmpeg's command-line decode
# and resample to 44100 Hz mono, and through Chromaprint's fpcalc, alternating
# the four over several rounds (BENCH_ROUNDS, default 3) and taking each one's
# median. BENCH_FFT sets the FFT size (default 256). Last line, with the
# acoustic fingerprint: "fingerprint/ffmpeg-decode time ratio: R".
# Sourced by scripts/bench after the release build; BENCH_BUILD is that build.

ensure_packages libchromaprint-tools
rounds=${BENCH_ROUNDS:-3}
fft=${BENCH_FFT:-256}
audio_pattern='\.(aac|ac3|aif|aiff|ape|flac|m4a|mp2|mp3|mpc|oga|ogg|opus|spx|tta|wav|wma|wv)$'

files=()
if [ $# -ge 1 ]; then
  [ -d "$1" ] || { echo "fingerprint: no such folder: $1" >&2; exit 2; }
  mapfile -d '' files < <(find "$1" -type f -regextype posix-extended -iregex ".*$audio_pattern" -print0 | sort -z)
else
  ensure_packages singularity-music
  mapfile -t files < <(dpkg -L singularity-music | grep -iE "$audio_pattern" | sort)
fi
[ "${#files[@]}" -gt 0 ] || { echo "fingerprint: no audio files found" >&2; exit 2; }
echo "fingerprint: ${#files[@]} files, FFT size $fft, $rounds rounds"

now() { date +%s%N; }

run_fingerprint() {
  "$BENCH_BUILD/bench/fingerprint/fingerprint_bench" --fft "$fft" "${files[@]}" >"$fingerprint_report"
}
run_noacoustic() {
  "$BENCH_BUILD/bench/fingerprint/fingerprint_bench" --fft "$fft" --no-acoustic "${files[@]}" >/dev/null
}
run_ffmpeg() {
  local f
  for f in "${files[@]}"; do
    ffmpeg -v error -threads 1 -i "$f" -ac 1 -ar 44100 -f f32le -y /dev/null </dev/null
  done
}
run_fpcalc() {
  local f
  for f in "${files[@]}"; do
    # fpcalc 1.5 with FFmpeg 5 reports the end of the file as an error after
    # it has printed the fingerprint; the fingerprint is what counts.
    { fpcalc -length 0 "$f" 2>/dev/null || true; } | grep -c '^FINGERPRINT=' >/dev/null ||
      { echo "fingerprint: fpcalc gave no fingerprint for $f" >&2; return 1; }
  done
}

# Milliseconds one run of TOOL takes; fails when the tool fails.
measure() {
  local start end
  start=$(now)
  "run_$1" || { echo "fingerprint: the $1 run failed" >&2; return 1; }
  end=$(now)
  echo $(((end - start) / 1000000))
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

fingerprint_report=$(mktemp)
trap 'rm -f "$fingerprint_report"' EXIT
fingerprint_ms=()
noacoustic_ms=()
ffmpeg_ms=()
fpcalc_ms=()
for ((round = 1; round <= rounds; round++)); do
  # Each round reverses the order, so no tool always runs first or last.
  order=(fingerprint noacoustic ffmpeg fpcalc)
  ((round % 2)) || order=(fpcalc ffmpeg noacoustic fingerprint)
  for tool in "${order[@]}"; do
    ms=$(measure "$tool") || { cat "$fingerprint_report" >&2; exit 1; }
    case $tool in
      fingerprint) fingerprint_ms+=("$ms") ;;
      noacoustic) noacoustic_ms+=("$ms") ;;
      ffmpeg) ffmpeg_ms+=("$ms") ;;
      fpcalc) fpcalc_ms+=("$ms") ;;
    esac
  done
  echo "round $round: fingerprint ${fingerprint_ms[-1]} ms, without acoustic ${noacoustic_ms[-1]} ms," \
    "ffmpeg decode ${ffmpeg_ms[-1]} ms, fpcalc ${fpcalc_ms[-1]} ms"
done

cat "$fingerprint_report"
fp=$(median "${fingerprint_ms[@]}")
na=$(median "${noacoustic_ms[@]}")
ff=$(median "${ffmpeg_ms[@]}")
fc=$(median "${fpcalc_ms[@]}")
echo "median: fingerprint $fp ms, without acoustic $na ms, ffmpeg decode $ff ms, fpcalc $fc ms"
awk -v a="$fp" -v b="$na" 'BEGIN {printf "acoustic fingerprint adds: %.0f %%\n", (a / b - 1) * 100}'
awk -v a="$na" -v b="$ff" 'BEGIN {printf "fingerprint without acoustic/ffmpeg-decode time ratio: %.2f\n", a / b}'
awk -v a="$fp" -v b="$fc" 'BEGIN {printf "fingerprint/fpcalc time ratio: %.2f\n", a / b}'
awk -v a="$fp" -v b="$ff" 'BEGIN {printf "fingerprint/ffmpeg-decode time ratio: %.2f\n", a / b}'
