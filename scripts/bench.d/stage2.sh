# scripts/bench stage2 [RECORDS]: stage 2 alone on synthetic records (default
# 50,000), the candidate pairs against the literal loop over every pair, with
# identical match sets required. Last line: "stage2 speedup over literal loop: S".
# Sourced by scripts/bench after the release build; BENCH_BUILD is that build.
"$BENCH_BUILD/bench/stage2/stage2_bench" "$@"
