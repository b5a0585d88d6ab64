#!/usr/bin/env bash
# Measures the game and prints one table of figures:
#   - start-up to the painted main window with the New Game dialog open, and peak
#     resident memory, against a bare Qt window; the two run alternately;
#   - the window's actions (a roll, an entry, a tab change, ...) and the costs
#     behind them, with Google Benchmark;
#   - a whole eight-player game, in entries per second;
#   - the settings file at 1, 10 and 100 MB: start-up, the options read, the High
#     Scores dialog and a game's end, each with its peak resident memory.
# Every figure is a median over repeated runs with its min – max spread.
#
#   scripts/bench.sh [runs]     runs per program and repetitions per benchmark (default 7)
#
# Builds the benchmarks in Release into build/bench. Everything runs under
# QT_QPA_PLATFORM=offscreen: figures on a real display (xcb) differ, painting
# and start-up most. bench/README.md says what each figure measures.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-7}"
"$root/scripts/ensure-deps.sh" libbenchmark-dev

build="$root/build/bench"
mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$build/configure.log" ||
    { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" --target startup-bench fivaro-bench settings-bench >"$build/build.log" ||
    { cat "$build/build.log" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
scratch="${TMPDIR:-/tmp}"
commit="$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)"
if [ -n "$(git -C "$root" status --porcelain 2>/dev/null)" ]; then commit="$commit with local changes"; fi
cpu="$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
qt="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)"

echo "Triple Fivaro benchmarks, $(date '+%Y-%m-%d %H:%M'), commit $commit"
echo "Release build, Qt $qt, QT_QPA_PLATFORM=offscreen, $cpu, $(nproc) threads,"
echo "settings files in $scratch ($(df --output=fstype "$scratch" | tail -n 1 | tr -d ' '))"
echo

"$build/bench/startup-bench" --runs "$runs"

# Qt's warnings go to a log; shown only when a benchmark fails.
log="$build/fivaro-bench.log"
"$build/bench/fivaro-bench" --table --no-header --benchmark_repetitions="$runs" \
    --benchmark_min_time=0.25 2>"$log" || { cat "$log" >&2; exit 1; }

# At most three runs here: every run writes each file of up to 100 MB four times.
"$build/bench/settings-bench" --no-header --runs "$((runs < 3 ? runs : 3))"
