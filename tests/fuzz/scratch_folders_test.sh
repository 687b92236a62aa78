#!/bin/sh
# The fuzz targets that run the program in a scratch folder: a corpus given by a relative path is
# still found once the inputs run in that folder, the folder is gone when the target ends, and
# the folders of fuzzers that ended without their clean-up are removed.
# Usage: scratch_folders_test.sh FUZZ-BUILD SOURCE-DIR
set -eu
fuzz_build=$1
source_dir=$2
target=$(cd "$fuzz_build" && pwd)/fuzz/fuzz_slide_file
base=/dev/shm
[ -d "$base" ] || base=${TMPDIR:-/tmp}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A process that has ended: its number names a scratch folder nobody removed.
sh -c 'exit 0' &
dead=$!
wait "$dead"
kill -0 "$dead" 2>/dev/null && fail "process $dead still runs"
mkdir -p "$base/veldris-fuzz-$dead"

cd "$source_dir/fuzz"
inputs=$(ls corpus/slide_file | wc -l)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$target" -runs=0 corpus/slide_file > "$log" 2>&1 &
fuzzer=$!
wait "$fuzzer" || fail "the target failed: $(cat "$log")"
runs=$(sed -n 's/^#\([0-9]*\)[[:space:]]*INITED.*/\1/p' "$log")
[ -n "$runs" ] || fail "no INITED line: $(cat "$log")"
[ "$runs" -ge "$inputs" ] || fail "$runs inputs run of the $inputs in corpus/slide_file"
[ ! -e "$base/veldris-fuzz-$dead" ] || fail "the folder of the ended fuzzer $dead is still there"
[ ! -e "$base/veldris-fuzz-$fuzzer" ] || fail "the target's own scratch folder is left"
echo "ok: $runs of $inputs inputs run from a relative path"
