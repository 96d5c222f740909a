#!/usr/bin/env bash
# run_fuzzer.sh HARNESS WORK_DIR SEED_DIR SECONDS
# Runs one harness for SECONDS, growing a corpus in WORK_DIR from the seeds.
set -euo pipefail
harness=$1 work=$2 seeds=$3 seconds=$4
mkdir -p "$work/corpus"
corpora=("$work/corpus")
[ -d "$seeds" ] && corpora+=("$seeds")
exec "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "${corpora[@]}"
