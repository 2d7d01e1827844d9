#!/usr/bin/env bash
# This tree's analyser, score and hint against main's, side by side on the published puzzles:
#   - `tallix-cli solve -j 1` over every published puzzle (written as grid text to a temporary
#     folder): CPU time (user + system) of each run, the median of RUNS, and the ratio; the
#     two outputs must be byte for byte the same;
#   - solver_published (the analysis and the score per puzzle) and hint_published (the hint
#     pressed to the end on each puzzle) of both builds; the hint digests must be the same.
# Main is built once into MAIN_BUILD (default /tmp/tallix-main-build) from `git archive main`,
# with this tree's two benchmark sources added.
#   usage: bench/speed-vs-main.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
new=${NEW_BUILD:-build}
main_build=${MAIN_BUILD:-/tmp/tallix-main-build}
corpus=${TALLIX_CORPUS:-../shared/corpus/external}
[ -d "$corpus" ] || { echo "no corpus at $corpus, skipped"; exit 0; }
# Main's benchmarks look for the corpus beside their own copy of the tree.
TALLIX_CORPUS=$(cd "$corpus" && pwd)
export TALLIX_CORPUS

if [ ! -x "$main_build/build/bench/hint_published" ]; then
    mkdir -p "$main_build"
    git archive main | tar -x -C "$main_build"
    cp bench/solver_published.cpp bench/hint_published.cpp "$main_build/bench/"
    cmake -S "$main_build" -B "$main_build/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTALLIX_BENCH=ON >/dev/null
    cmake --build "$main_build/build" -j 2 --target tallix-cli solver_published hint_published
fi
old="$main_build/build"

grids=$(mktemp -d)
trap 'rm -rf "$grids"' EXIT
python3 - "$TALLIX_CORPUS" "$grids" <<'PY'
import json, os, sys
corpus, out = sys.argv[1], sys.argv[2]
for name, path in (("janko", "janko-puzzlekit/Kakuro_dataset.json"),
                   ("nikoli", "gecode-nikoli/nikoli_gecode.json")):
    top = json.load(open(os.path.join(corpus, path)))
    records = top.get("data") or {item["id"]: item for item in top.get("items", [])}
    for key, record in records.items():
        with open(os.path.join(out, f"{name}_{key}.txt"), "w") as f:
            f.write(record["problem"] + "\n")
PY

python3 - "$old/tallix-cli" "$new/tallix-cli" "$grids" "$runs" <<'PY'
import os, resource, statistics, subprocess, sys
old, new, grids, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
files = sorted(os.path.join(grids, f) for f in os.listdir(grids))

def run(cli):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    out = subprocess.run([cli, "solve", "-j", "1", *files], capture_output=True).stdout
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return out, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)

outputs, times = {}, {old: [], new: []}
for i in range(runs + 1):  # the first pair warms up
    for cli in (old, new):
        out, cpu = run(cli)
        outputs[cli] = out
        if i > 0:
            times[cli].append(cpu)
ratios = [n / o for o, n in zip(times[old], times[new])]
print(f"solve -j 1 over {len(files)} published puzzles, CPU s (median of {runs}):")
print(f"  main {statistics.median(times[old]):.3f}  this {statistics.median(times[new]):.3f}"
      f"  this/main {statistics.median(ratios):.2f} (min {min(ratios):.2f}, max {max(ratios):.2f})")
print("  outputs", "the same" if outputs[old] == outputs[new] else "DIFFER")
PY

for program in solver_published hint_published; do
    echo "== $program: main"
    "$old/bench/$program"
    echo "== $program: this tree"
    "$new/bench/$program"
done
