# scripts/bench compare [BENCHMARK ARGS...]: the fingerprint comparison against
# its plain reference on music-like fingerprints. The program first checks that
# both give identical records on every pair (and fails when they do not), then
# times both; its last line is "compare speedup over reference: Sx".
# Sourced by scripts/bench after the release build; BENCH_BUILD is that build.
"$BENCH_BUILD/bench/compare/compare_bench" --benchmark_repetitions=3 "$@"
