#!/usr/bin/env bash
# Runs each fuzz target for a bounded time, starting from a copy of its seeds,
# and stops at the first report.
set -euo pipefail
build=$1
secondes=${2:-60}
graines=$(cd "$(dirname "$0")" && pwd)/graines
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

for cible in partie conversion; do
    mkdir -p "$travail/$cible"
    cp "$graines/$cible"/* "$travail/$cible/"
    echo "== fuzz_$cible for $secondes s"
    statut=0
    "$build/bin/fuzz_$cible" -max_total_time="$secondes" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$travail/" "$travail/$cible" >"$travail/journal" 2>&1 || statut=$?
    grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added|fuzz_)' "$travail/journal" || true
    if [ "$statut" -ne 0 ]; then
        tail -n 60 "$travail/journal" >&2
        echo "fuzz_$cible found a fault" >&2
        exit 1
    fi
done
