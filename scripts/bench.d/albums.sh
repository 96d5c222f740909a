# scripts/bench albums [LARGEST ALBUMS]: album pairs of synthetic libraries of
# growing size (default up to 16,000 albums, about 450,000 grouped files).
# Last line: "albums time per grouped file, largest over smallest library: R",
# near 1 when the time is linear in the grouped files.
# Sourced by scripts/bench after the release build; BENCH_BUILD is that build.
"$BENCH_BUILD/bench/albums/albums_bench" "$@"
