#!/usr/bin/env bash
# Fuzzes the settings file's document model (tests/fuzz) with libFuzzer: first
# one run over every seed file, then mutation for the given number of seconds
# (default 60). Exits non-zero when an input crashes, hangs, reads out of
# bounds or breaks a property; that input is left in build/fuzz/ as crash-*,
# timeout-* or oom-*, and replays with build/fuzz/settings_file_fuzz <file>.
#
# A longer run, which keeps what it learns in build/fuzz/corpus for the next:
#   scripts/fuzz.sh 3600
# Its progress can be followed with: tail -f build/fuzz/fuzz.log
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="$root/build/fuzz"
seeds="$root/tests/fuzz/corpus"

# libFuzzer comes with clang only; the game itself builds with g++.
"$root/scripts/ensure-deps.sh" clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" -G Ninja >/dev/null
cmake --build "$build"
fuzzer="$build/settings_file_fuzz"

# The 10 MB file is made here rather than kept in the repository: it is the
# same on every run, and the megabyte it takes even compressed would be carried
# in every clone for one test. A long section is read past to reach the real
# ones at the end, and one value is far over the 255 characters of a read.
large="$build/seeds/ten-megabytes.ini"
mkdir -p "$build/seeds"
{
    printf '; Kept for years and never tidied up\n[Filler]\n'
    seq 1 140000 | sed 's/.*/Key&=  padding value number &, to make the file large  /'
    printf 'LongLine='
    head -c 1000000 /dev/zero | tr '\0' 'x'
    printf '\n'
    cat "$seeds/after-a-game.ini"
} >"$large"

log="$build/fuzz.log"
report_failure() {
    tail -n 60 "$log" >&2
    echo "Fuzzing failed; the log is $log" >&2
    exit 1
}

# Given files, the target runs each one once and whole, whatever -max_len says.
# Reading the 10 MB file the 150-odd times a run reads it takes seconds, so
# this pass allows more time per input than the mutation below.
echo "Running the fuzz target over every seed file"
"$fuzzer" -timeout=30 -rss_limit_mb=2048 "$seeds"/* "$large" >"$log" 2>&1 || report_failure

# New inputs go into the first folder only, never into the repository's seeds.
# Longer seeds are cut to -max_len while mutating, which keeps every run fast;
# the 10 MB file was read whole above.
corpus="$build/corpus"
mkdir -p "$corpus"
cp "$seeds"/* "$corpus/"
echo "Fuzzing for $seconds seconds"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -dict="$root/tests/fuzz/settings.dict" -artifact_prefix="$build/" -print_final_stats=1 \
    "$corpus" "$build/seeds" >"$log" 2>&1 || report_failure
grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log"
