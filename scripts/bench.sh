#!/usr/bin/env bash
# Builds and runs the benchmarks; prints each figure beside its reference
# measured in the same run. Work folders go under ${BENCH_DIR:-/tmp}.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages
configure_preset default
cmake --build --preset default -j "$(nproc)" --target bench_listing_preview bench_transfer bench_main_window bench_progress_window bench_scale >/dev/null
bin=$PWD/build/default/bench

work=$(mktemp -d "${BENCH_DIR:-/tmp}/kestrin-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# Wall time of one shell command, in milliseconds.
time_ms() {
    local start end
    start=$(date +%s%N)
    eval "$1" >/dev/null
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
}
min_of() { printf '%s\n' "$@" | sort -n | head -n 1; }
row() {  # label, ours, unit, reference label, reference, limit
    awk -v l="$1" -v a="$2" -v u="$3" -v rl="$4" -v b="$5" -v lim="$6" 'BEGIN {
        r = (b > 0 ? a / b : 0)
        printf "%-30s %8.1f %s   %-16s %8.1f %s   ratio %.2f (limit %.2f) %s\n", l, a, u, rl, b, u, r, lim, (r <= lim ? "ok" : "OVER")
    }'
}

echo "== 100,000 empty files: listing and preview (best of 3)"
mkdir "$work/many"
(cd "$work/many" && seq -f 'Photo_%06g.JPG' 1 50000 | xargs -d '\n' touch && seq -f 'img %06g.jpeg' 1 50000 | xargs -d '\n' touch)
find_runs=()
for i in 1 2 3; do find_runs+=("$(time_ms "find '$work/many' -maxdepth 1 -type f | sort -f")"); done
find_ms=$(min_of "${find_runs[@]}")
while IFS=$'\t' read -r label value; do
    case "$label" in
        listing*) row "$label" "$value" ms "find | sort -f" "$find_ms" 1.5 ;;
        preview*) row "$label" "$value" ms "find | sort -f" "$find_ms" 1.0 ;;
        peak*) printf '%-30s %8.1f MiB (limit 100)\n' "$label" "$value" ;;
    esac
done < <("$bin/bench_listing_preview" "$work/many" 3)
while IFS=$'\t' read -r label value; do
    case "$label" in
        RefreshInput*) row "main window: $label" "$value" ms "find | sort -f" "$find_ms" 3.0 ;;
        Delete*) printf '%-30s %8.1f ms (well under a second)\n' "main window: $label" "$value" ;;
        peak*) printf '%-30s %8.1f MiB (limit 200)\n' "main window: $label" "$value" ;;
    esac
done < <("$bin/bench_main_window" "$work/many" 2>/dev/null)
rm -rf "$work/many"

echo "== 20,000 files of 4 KiB into an empty folder (best of 3)"
mkdir "$work/src"
"$bin/bench_transfer" make "$work/src" 20000 4096
sync
fresh_dst() { rm -rf "$work/dst"; mkdir "$work/dst"; sync; }

cp_runs=(); copy_runs=(); mv_runs=(); move_runs=()
for i in 1 2 3; do
    fresh_dst; cp_runs+=("$(time_ms "cp '$work/src/'* '$work/dst/'")")
    fresh_dst; copy_runs+=("$(time_ms "'$bin/bench_transfer' copy '$work/src' '$work/dst'")")
    fresh_dst; mv_runs+=("$(time_ms "mv '$work/src/'* '$work/dst/'")")
    mv "$work/dst/"* "$work/src/"
    fresh_dst; move_runs+=("$(time_ms "'$bin/bench_transfer' move '$work/src' '$work/dst'")")
    mv "$work/dst/"* "$work/src/"
done
row "copy run" "$(min_of "${copy_runs[@]}")" ms "cp" "$(min_of "${cp_runs[@]}")" 1.2
row "move run" "$(min_of "${move_runs[@]}")" ms "mv" "$(min_of "${mv_runs[@]}")" 1.2

echo "== the same Copy run through the progress window (offscreen)"
rm -rf "$work/dst" "$work/dst2"; mkdir "$work/dst" "$work/dst2"; sync
declare -A pw
while IFS=$'\t' read -r label value; do pw[$label]=$value; done \
    < <("$bin/bench_progress_window" "$work/src" "$work/dst" "$work/dst2" 2>/dev/null)
row "copy run, progress window" "${pw[progress window]}" ms "null sink" "${pw[null sink]}" 1.3
printf '%-30s %8s (%s a second; at least 10)\n' "repaints of the names and bar" "${pw[repaints]}" "${pw[repaints per second]}"

echo "== 100,000 files of 512 bytes: Copy, a Copy cancelled after file 50,000, Move"
rm -rf "$work/src" "$work/dst" "$work/dst2"
mkdir "$work/big" "$work/copy" "$work/move" "$work/cancel"
"$bin/bench_transfer" make "$work/big" 100000 512
sync
while IFS=$'\t' read -r label value; do
    case "$label" in
        peak*) printf '%-30s %8s MiB (limit 300)\n' "$label" "$value" ;;
        *) printf '%-30s %8s\n' "$label" "$value" ;;
    esac
done < <("$bin/bench_scale" "$work/big" "$work/copy" "$work/move" "$work/cancel")
