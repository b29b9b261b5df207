#!/usr/bin/env bash
# Two clean clones of the committed sources, in folders of different depth and name, built
# with different numbers of jobs, must give byte-identical packages.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    echo "SKIP: $source_dir is no git checkout to clone"
    exit 77
fi

build_clone() {
    local clone=$1 jobs=$2
    git clone -q "$source_dir" "$clone"
    "$clone/scripts/build-package" "$clone/build/package" "$jobs" >"$clone.log" 2>&1 ||
        fail "the package build in $clone failed: $(tail -n 30 "$clone.log")"
}
build_clone "$scratch/a" 3
build_clone "$scratch/second/clone-b" 4

arch=$(dpkg --print-architecture)
for deb in tueftelmond_1.0_$arch.deb tueftelmond-dbgsym_1.0_$arch.deb; do
    first=$(sha256sum <"$scratch/a/build/package/$deb")
    second=$(sha256sum <"$scratch/second/clone-b/build/package/$deb")
    [[ "$first" == "$second" ]] || fail "$deb differs between the two builds"
    echo "ok: $deb ${first%% *} in both builds"
done
echo "reproducible: passed"
