#!/usr/bin/env bash
# Process-level start-up timing of tallix-cli: --help, solve on one small file, and solve on a
# missing file (start-up without the analysis). Prints the median of many runs (hyperfine).
#   usage: bench/cli-startup.sh [path/to/tallix-cli] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/tallix-cli}
runs=${2:-300}
puzzle=tests/data/model/solved_12x8.sum
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 2; }
json=$(mktemp)
trap 'rm -f "$json"' EXIT
hyperfine -N -i --warmup 10 --runs "$runs" --export-json "$json" \
    "$cli --help" "$cli solve $puzzle" "$cli solve /nonexistent.sum" >/dev/null
python3 - "$json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print(f'{r["command"]:<60} median {r["median"]*1000:6.1f} ms  min {r["min"]*1000:6.1f} ms')
PY
