#!/usr/bin/env bash
# scripts/run.sh builds in the repository but starts the program in the
# folder it was called from: the program's working folder (whose files the
# first window lists) must be that folder, not the repository.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
here=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$here"
}
trap cleanup EXIT

cd "$here"
QT_QPA_PLATFORM=offscreen "$repo/scripts/run.sh" >"$here/run.log" 2>&1 &
pid=$!
# run.sh becomes the program once it is built (exec).
for _ in $(seq 600); do
    [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == */kestrinrenamer ]] && break
    kill -0 "$pid" 2>/dev/null || { cat "$here/run.log" >&2; echo "FAIL: run.sh ended" >&2; exit 1; }
    sleep 0.5
done
cwd=$(readlink "/proc/$pid/cwd")
if [ "$cwd" != "$here" ]; then
    echo "FAIL: run.sh started the program in $cwd, called from $here" >&2
    exit 1
fi
echo "run.sh starts the program in the caller's folder: passed"
