#!/usr/bin/env bash
# Runs every benchmark built in the given build folder and prints its figures.
set -euo pipefail
build=${1:-build-bench}
"$build/bin/bench_liste" --benchmark_min_time=0.5
