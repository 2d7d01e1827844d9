#!/usr/bin/env bash
# Process-level start-up timing of tallix-cli: --help, solve on one small file, solve on a
# missing file (start-up without the analysis), and render (which loads the drawing module).
# Prints the median and the minimum wall time of many runs (hyperfine) and the mean CPU time
# (user + system), which a busy machine disturbs far less than the wall time.
#   usage: bench/cli-startup.sh [path/to/tallix-cli] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/tallix-cli}
runs=${2:-300}
puzzle=tests/data/model/solved_12x8.sum
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 2; }
json=$(mktemp)
picture=$(mktemp --suffix=.png)
trap 'rm -f "$json" "$picture"' EXIT
hyperfine -N -i --warmup 10 --runs "$runs" --export-json "$json" \
    "$cli --help" "$cli solve $puzzle" "$cli solve /nonexistent.sum" \
    "$cli render $puzzle $picture" >/dev/null
python3 - "$json" "$picture" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    command = r["command"].replace(sys.argv[2], "PICTURE")
    cpu = (r["user"] + r["system"]) * 1000
    print(f'{command:<60} median {r["median"]*1000:6.1f} ms  min {r["min"]*1000:6.1f} ms'
          f'  cpu {cpu:5.1f} ms')
PY
