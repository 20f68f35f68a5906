#!/usr/bin/env bash
# Builds and runs the benchmarks; prints each figure beside its reference
# measured in the same run. Work folders go under ${BENCH_DIR:-/tmp}; moves
# across file systems go from there to /dev/shm and back. Optional arguments
# pick sections: listing, million (the input listing at up to a million files,
# whole processes side by side), transfer, pool (the runs by a pool of
# workers beside cp and mv: medians of interleaved rounds, cold rounds after
# dropping the page cache as root, system calls a file, the progress
# window's longest gap), large (sparse, cloned and large
# files, many small files moved to disk, the progress window during a large
# file), fuse (many small files moved onto a FUSE file system), sshfs (many
# files copied onto sshfs to this machine, beside cp), start (from
# launch to the window shown, on X against plain Qt windows, and under
# Wayland against X).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages xfsprogs time python3-fusepy xvfb sway qt6-wayland qt6-qpa-plugins openssh-server sshfs
configure_preset default
cmake --build --preset default -j "$(nproc)" --target bench_listing_preview bench_transfer \
    bench_main_window bench_progress_window bench_progress_gaps bench_scale \
    bench_refresh_input bench_listing_floor bench_window_shown bench_bare_window \
    kestrinrenamer >/dev/null
bin=$PWD/build/default/bench

work=$(mktemp -d "${BENCH_DIR:-/tmp}/kestrin-bench.XXXXXX")
shm_work=""
xfs_mnt=""
fuse_mnt=""
fuse_pid=""
sshfs_mnt=""; sshd_pid=""
xvfb_pid=""; sway_pid=""; sway_user=""; sway_dir=""
cleanup() {
    if [ -n "$sway_pid" ]; then kill "$sway_pid" 2>/dev/null || true; wait "$sway_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "$sway_user" ]; then userdel "$sway_user" 2>/dev/null || true; fi
    if [ -n "$sway_dir" ]; then rm -rf "$sway_dir"; fi
    if [ -n "$xfs_mnt" ] && mountpoint -q "$xfs_mnt"; then umount "$xfs_mnt" || umount -l "$xfs_mnt"; fi
    if [ -n "$fuse_mnt" ] && mountpoint -q "$fuse_mnt"; then
        fusermount -u "$fuse_mnt" 2>/dev/null || umount "$fuse_mnt" || umount -l "$fuse_mnt"
    fi
    if [ -n "$fuse_pid" ]; then wait "$fuse_pid" 2>/dev/null || true; fi
    if [ -n "$sshfs_mnt" ] && mountpoint -q "$sshfs_mnt"; then
        fusermount -u "$sshfs_mnt" 2>/dev/null || umount "$sshfs_mnt" || umount -l "$sshfs_mnt"
    fi
    if [ -n "$sshd_pid" ]; then kill "$sshd_pid" 2>/dev/null || true; wait "$sshd_pid" 2>/dev/null || true; fi
    rm -rf "$work"
    if [ -n "$shm_work" ]; then rm -rf "$shm_work"; fi
}
trap cleanup EXIT
# Interrupted: the clean-up above still runs (mounts, sshd, work folders).
trap 'exit 130' INT TERM
export LC_ALL=C.UTF-8

# Wall time of one shell command, in milliseconds to a tenth.
time_ms() {
    local start end
    start=$(date +%s%N)
    eval "$1" >/dev/null
    end=$(date +%s%N)
    awk -v ns=$(( end - start )) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}
min_of() { printf '%s\n' "$@" | sort -n | head -n 1; }
# The middle value; of an even count, the mean of the middle two.
median_of() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
        if (NR % 2) printf "%.1f\n", v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2
    }'
}
row() {  # label, ours, unit, reference label, reference, limit (empty: none)
    awk -v l="$1" -v a="$2" -v u="$3" -v rl="$4" -v b="$5" -v lim="$6" 'BEGIN {
        r = (b > 0 ? a / b : 0)
        printf "%-30s %8.1f %s   %-16s %8.1f %s   ratio %.2f", l, a, u, rl, b, u, r
        if (lim == "") printf " (no limit)\n"
        else printf " (limit %.2f) %s\n", lim, (r <= lim ? "ok" : "OVER")
    }'
}

sections=${*:-listing million transfer pool large fuse sshfs start}
wanted() { [[ " $sections " == *" $1 "* ]]; }

if wanted listing; then
echo "== 100,000 empty files: listing and preview (best of 3)"
mkdir "$work/many"
(cd "$work/many" && seq -f 'Photo_%06g.JPG' 1 50000 | xargs -d '\n' touch && seq -f 'img %06g.jpeg' 1 50000 | xargs -d '\n' touch)
# An output folder holding every new name the default format gives them.
mkdir "$work/many-out"
(cd "$work/many-out" && seq -f 'photo_%06g.jpg' 1 50000 | xargs -d '\n' touch && seq -f 'img %06g.jpeg' 1 50000 | xargs -d '\n' touch)
find_runs=()
for i in 1 2 3; do find_runs+=("$(time_ms "find '$work/many' -maxdepth 1 -type f | sort -f")"); done
find_ms=$(min_of "${find_runs[@]}")
while IFS=$'\t' read -r label value; do
    case "$label" in
        listing*) row "$label" "$value" ms "find | sort -f" "$find_ms" 1.5
            [[ $label == "listing and"* ]] || listing_ms=$value ;;
        preview*) row "$label" "$value" ms "find | sort -f" "$find_ms" 1.0 ;;
        peak*) printf '%-30s %8.1f MiB (limit 100)\n' "$label" "$value" ;;
    esac
done < <("$bin/bench_listing_preview" "$work/many" 3)
while IFS=$'\t' read -r label value; do
    case "$label" in
        RefreshInput*) row "main window: $label" "$value" ms "find | sort -f" "$find_ms" 3.0 ;;
        "preview"*empty*) empty_preview_ms=$value
            printf '%-30s %8.1f ms\n' "main window: preview" "$value" ;;
        # Looking the names up costs one listing of the output folder.
        "preview"*names) printf '%-30s %8.1f ms\n' "  output folder of 100,000" "$value"
            row "  its looking up" "$(awk -v a="$value" -v b="$empty_preview_ms" 'BEGIN { print a - b }')" \
                ms "listing" "$listing_ms" 1.5 ;;
        Delete*) printf '%-30s %8.1f ms (well under a second)\n' "main window: $label" "$value" ;;
        peak*) printf '%-30s %8.1f MiB (limit 200)\n' "main window: $label" "$value" ;;
    esac
done < <("$bin/bench_main_window" "$work/many" "$work/many-out" 2>/dev/null)
rm -rf "$work/many" "$work/many-out"
fi

if wanted million; then
# Digits grouped by threes: 1000000 as 1,000,000.
grouped() { sed ':a; s/\B[0-9]\{3\}\>/,&/; ta' <<<"$1"; }
# One whole process, started through sh as the pipeline is: its wall time in
# milliseconds goes to whole_ms, its peak resident memory in MiB to whole_mib
# (with /usr/bin/time; of a pipeline, that of its largest process), its
# standard output to the file $1.
have_time=""
[ -x /usr/bin/time ] && have_time=1
whole() {  # output file, sh -c script, its arguments...
    local out=$1 start end
    shift
    start=$(date +%s%N)
    if [ -n "$have_time" ]; then
        /usr/bin/time -f '%e %M' -o "$work/rss" sh -c "$@" >"$out" 2>/dev/null
    else
        sh -c "$@" >"$out" 2>/dev/null
    fi
    end=$(date +%s%N)
    whole_ms=$(awk -v ns=$(( end - start )) 'BEGIN { printf "%.1f\n", ns / 1e6 }')
    whole_mib=""
    if [ -n "$have_time" ]; then
        whole_mib=$(awk 'END { printf "%.1f\n", $2 / 1024 }' "$work/rss")
    fi
}
field() { awk -F '\t' -v l="$1" 'index($1, l) == 1 { print $2; exit }' "$2"; }  # label, file

# The cost of one file, and its growth over a decade of sizes from the size
# before; across more than one decade, the growth a decade it amounts to.
per_file() {  # label, microseconds, the previous size's (empty: none)
    awk -v l="$1" -v a="$2" -v p="$3" -v n="$size" -v pn="$prev_size" -v pl="$(grouped "$prev_size")" 'BEGIN {
        printf "%-30s %8.3f us a file", l, a
        if (p == "" || p <= 0) { printf "\n"; exit }
        g = (exp(log(a / p) / (log(n / pn) / log(10))) - 1) * 100
        printf "   %+.0f%% a decade from %s files (limit +30%%) %s\n", g, pl, (g <= 30 ? "ok" : "OVER")
    }'
}

rounds=${BENCH_ROUNDS:-5}
[ "$rounds" -lt 5 ] && rounds=5
prev_size=""; prev_whole_us=""; prev_in_us=""
for size in ${BENCH_SIZES:-1000 10000 100000 1000000}; do
    echo "== $(grouped "$size") empty files: the input listing, medians of $rounds interleaved rounds"
    dir=$work/million
    mkdir "$dir"
    (cd "$dir" && seq -f 'Photo_%07g.JPG' 1 $(( size / 2 )) | xargs -d '\n' touch &&
        seq -f 'img %07g.jpeg' 1 $(( size - size / 2 )) | xargs -d '\n' touch)
    pipe_ms=(); pipe_mib=(); whole_runs=(); whole_mibs=(); in_runs=(); lp_runs=(); floor_runs=()
    start_runs=(); lp_whole_runs=()
    for (( round = 1; round <= rounds; ++round )); do
        whole "$work/out" 'find "$1" -maxdepth 1 -type f | sort -f' sh "$dir"
        pipe_ms+=("$whole_ms"); pipe_mib+=("${whole_mib:-0}")
        whole "$work/out" 'exec "$@"' sh "$bin/bench_refresh_input" "$dir"
        whole_runs+=("$whole_ms")
        in_runs+=("$(field RefreshInput "$work/out")")
        whole_mibs+=("${whole_mib:-$(field peak "$work/out")}")
        whole "$work/out" 'exec "$@"' sh "$bin/bench_refresh_input" --start-in "$dir"
        start_runs+=("$whole_ms")
        whole "$work/out" 'exec "$@"' sh "$bin/bench_listing_preview" --once "$dir"
        lp_whole_runs+=("$whole_ms")
        lp_runs+=("$(field 'listing and preview' "$work/out")")
        "$bin/bench_listing_floor" "$dir" 1 >"$work/out"
        floor_runs+=("$(field 'floor read and sort' "$work/out")")
    done
    rm -rf "$dir"
    pipe=$(median_of "${pipe_ms[@]}")
    ours=$(median_of "${whole_runs[@]}")
    inside=$(median_of "${in_runs[@]}")
    case $size in 1000000) whole_limit=0.7 ;; 100000) whole_limit=0.5 ;; *) whole_limit="" ;; esac
    row "RefreshInput, whole process" "$ours" ms "find | sort -f" "$pipe" "$whole_limit"
    awk -v a="$(median_of "${whole_mibs[@]}")" -v b="$(median_of "${pipe_mib[@]}")" \
        -v known="$have_time" -v lim="$([ "$size" = 1000000 ] && echo 120)" 'BEGIN {
        printf "%-30s %8.1f MiB  %-16s %8s MiB", "peak memory, whole process", a, "find | sort -f", (known ? sprintf("%.1f", b) : "-")
        if (lim == "") printf "\n"; else printf "   (limit %d) %s\n", lim, (a <= lim ? "ok" : "OVER")
    }'
    printf '%-30s %8.1f ms   (in process: from RefreshInput to the lists shown)\n' \
        "RefreshInput, in process" "$inside"
    row "started in the folder, whole" "$(median_of "${start_runs[@]}")" ms "find | sort -f" "$pipe" ""
    whole_us=$(awk -v t="$ours" -v n="$size" 'BEGIN { printf "%.3f\n", t * 1000 / n }')
    in_us=$(awk -v t="$inside" -v n="$size" 'BEGIN { printf "%.3f\n", t * 1000 / n }')
    per_file "per file, whole process" "$whole_us" "$prev_whole_us"
    per_file "per file, in process" "$in_us" "$prev_in_us"
    row "listing and preview, whole" "$(median_of "${lp_whole_runs[@]}")" ms "find | sort -f" "$pipe" \
        "$([ "$size" = 1000000 ] && echo 0.5)"
    printf '%-30s %8.1f ms   beside the floor, in process: getdents64 and a byte-order sort %.1f ms\n' \
        "listing and preview, in process" "$(median_of "${lp_runs[@]}")" "$(median_of "${floor_runs[@]}")"
    prev_size=$size; prev_whole_us=$whole_us; prev_in_us=$in_us
done
rm -f "$work/out" "$work/rss"
fi

if wanted transfer; then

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
rm -rf "$work/big" "$work/copy" "$work/move" "$work/cancel"
fi

if wanted pool; then
cores=$(nproc)
# The run's wall time (the process, as for cp and mv) and the workers it chose.
run_ms() {  # mode in out [workers]
    local start end out
    start=$(date +%s%N)
    out=$("$bin/bench_transfer" "$1" "$2" "$3" ${4:-})
    end=$(date +%s%N)
    printf '%s\n' "$out" | awk -F'\t' '{ print $3 }' > "$work/workers"
    awk -v ns=$(( end - start )) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}
drop_caches() { sync; echo 3 > /proc/sys/vm/drop_caches; }
fresh_out() { rm -rf "$1"; mkdir "$1"; sync; }
# Median rows with the run's worker count beside them.
pool_row() {  # label ours reference-label reference limit
    row "$1" "$2" ms "$3" "$4" "$5"
    printf '%-30s %8s (%s cores)\n' "" "$(cat "$work/workers")" "$cores"
}

echo "== Copy 20,000 files of 4 KiB, warm (medians of 5 interleaved rounds)"
mkdir -p "$work/psrc"
"$bin/bench_transfer" make "$work/psrc" 20000 4096
sync
cp_runs=(); one_runs=(); ours_runs=()
for i in 1 2 3 4 5; do
    fresh_out "$work/pdst"; cp_runs+=("$(time_ms "cp -p '$work/psrc/'* '$work/pdst/'")")
    fresh_out "$work/pdst"; one_runs+=("$(run_ms copy "$work/psrc" "$work/pdst" 1)")
    fresh_out "$work/pdst"; ours_runs+=("$(run_ms copy "$work/psrc" "$work/pdst")")
done
pool_row "copy, warm" "$(median_of "${ours_runs[@]}")" "cp -p" "$(median_of "${cp_runs[@]}")" 0.70
row "copy, warm, one worker" "$(median_of "${one_runs[@]}")" ms "cp -p" "$(median_of "${cp_runs[@]}")" ""

if [ "$(id -u)" -eq 0 ] && [ -w /proc/sys/vm/drop_caches ]; then
    echo "== the same, cold: the page cache dropped before each round (medians of 3)"
    cp_runs=(); ours_runs=()
    for i in 1 2 3; do
        fresh_out "$work/pdst"; drop_caches; cp_runs+=("$(time_ms "cp -p '$work/psrc/'* '$work/pdst/'")")
        fresh_out "$work/pdst"; drop_caches; ours_runs+=("$(run_ms copy "$work/psrc" "$work/pdst")")
    done
    pool_row "copy, cold" "$(median_of "${ours_runs[@]}")" "cp -p" "$(median_of "${cp_runs[@]}")" 0.40
else
    echo "(the cold rounds need root, to drop the page cache)"
fi

echo "== Move 20,000 files of 4 KiB within one file system (medians of 5)"
# The files of src moved into dst and back, by mv and by the run in
# interleaved rounds; the medians side by side.
moves_beside_mv() {  # label src dst rounds limit
    local label=$1 src=$2 dst=$3 rounds=$4 limit=$5 round
    local mv_runs=() ours_runs=()
    for ((round = 0; round < rounds; ++round)); do
        fresh_out "$dst"; mv_runs+=("$(time_ms "mv '$src/'* '$dst/'")")
        mv "$dst/"* "$src/"
        fresh_out "$dst"; ours_runs+=("$(run_ms move "$src" "$dst")")
        mv "$dst/"* "$src/"
    done
    pool_row "$label" "$(median_of "${ours_runs[@]}")" "mv" "$(median_of "${mv_runs[@]}")" "$limit"
}
moves_beside_mv "move within a file system" "$work/psrc" "$work/pdst" 5 0.95

echo "== system calls a file (strace -c -f), 20,000 files"
calls_per_file() {  # files command...; the total of strace's summary over the files
    local files=$1
    shift
    strace -c -f -o "$work/strace" "$@" >/dev/null
    awk -v files="$files" '$NF == "total" { printf "%.1f\n", $4 / files }' "$work/strace"
}
fresh_out "$work/pdst"
printf '%-30s %8s   (limit 10)\n' "copy" "$(calls_per_file 20000 "$bin/bench_transfer" copy "$work/psrc" "$work/pdst")"
printf '%-30s %8s\n' "cp -p" "$(fresh_out "$work/pdst"; calls_per_file 20000 cp -p $work/psrc/* "$work/pdst/")"
rm -rf "$work/pdst"

if [ -d /dev/shm ] && [ "$(stat -c %d /dev/shm)" != "$(stat -c %d "$work")" ]; then
    pshm=$(mktemp -d /dev/shm/kestrin-pool.XXXXXX)
    shm_work=${shm_work:-$pshm}
    mkdir "$pshm/src"
    "$bin/bench_transfer" make "$pshm/src" 2000 4096
    echo "== Move 2,000 files of 4 KiB from /dev/shm to disk, durable (medians of 7)"
    moves_beside_mv "move across, durable" "$pshm/src" "$work/pdst" 7 1.0
    fresh_out "$work/pdst"
    # One more than a copy's: each copy's mark (statx) for the run's record
    # of moves in flight, which proves the copy to the run after a kill.
    printf '%-30s %8s   (limit 13)\n' "system calls a file, move across" \
        "$(calls_per_file 2000 "$bin/bench_transfer" move "$pshm/src" "$work/pdst")"
    rm -rf "$pshm" "$work/pdst"
    [ "$shm_work" = "$pshm" ] && shm_work=""
fi

echo "== Copy 100 files of 64 MiB, and one of 2 GiB (medians of 5)"
mkdir -p "$work/plarge" "$work/pone"
for i in $(seq -w 1 100); do head -c $(( 64 * 1024 * 1024 )) /dev/urandom > "$work/plarge/f$i.bin"; done
head -c $(( 2 * 1024 * 1024 * 1024 )) < <(yes kestrin-pool) > "$work/pone/big.bin"
sync
for set in plarge pone; do
    cp_runs=(); ours_runs=()
    for i in 1 2 3 4 5; do
        fresh_out "$work/pdst"; cp_runs+=("$(time_ms "cp '$work/$set/'* '$work/pdst/'; sync")")
        fresh_out "$work/pdst"
        ours_runs+=("$(time_ms "'$bin/bench_transfer' copy '$work/$set' '$work/pdst' > '$work/out'; sync")")
        awk -F'\t' '{ print $3 }' "$work/out" > "$work/workers"
    done
    pool_row "copy, $set" "$(median_of "${ours_runs[@]}")" "cp" "$(median_of "${cp_runs[@]}")" 1.0
done
rm -rf "$work/plarge" "$work/pone" "$work/pdst"

echo "== the progress window during the 20,000-file Copy (offscreen)"
fresh_out "$work/pdst"
declare -A gaps=()
while IFS=$'\t' read -r label value; do gaps[$label]=$value; done \
    < <("$bin/bench_progress_gaps" "$work/psrc" "$work/pdst" 2>/dev/null)
awk -v a="${gaps[longest gap]}" -v t="${gaps[copy]}" 'BEGIN {
    printf "%-30s %8.1f ms   (limit 60.0) %s; the copy took %.1f ms\n", "longest gap between events", a, (a <= 60 ? "ok" : "OVER"), t
}'
rm -rf "$work/psrc" "$work/pdst"
fi

if wanted large; then
avail_kib() { df -Pk "$1" | awk 'NR == 2 { print $4 }'; }
used_kib() { df -Pk "$1" | awk 'NR == 2 { print $3 }'; }
allocated_kib() { echo $(( $(stat -c '%b * %B' "$1") / 1024 )); }
# A file of size bytes holding three 4 KiB pieces of data: at its start, in
# its middle and at its end; the rest holes.
make_sparse() {
    local blocks=$(( $2 / 4096 )) at
    truncate -s "$2" "$1"
    for at in 0 $(( blocks / 2 )) $(( blocks - 1 )); do
        head -c 4096 /dev/urandom | dd of="$1" bs=4096 seek="$at" conv=notrunc status=none
    done
}
fresh() { rm -rf "$@"; mkdir -p "$@"; sync; }
ours=$bin/bench_transfer

if [ -d /dev/shm ] && [ "$(stat -c %d /dev/shm)" != "$(stat -c %d "$work")" ]; then
    shm_work=$(mktemp -d /dev/shm/kestrin-bench.XXXXXX)
else
    echo "(/dev/shm is missing or on the file system of $work: the moves across file systems are left out)"
fi

echo "== a 2 GiB sparse file holding 12 KiB of data (best of 3)"
mkdir "$work/sparse"
make_sparse "$work/sparse/sparse.bin" $(( 2 * 1024 * 1024 * 1024 ))
sync
cp_runs=(); copy_runs=()
for i in 1 2 3; do
    fresh "$work/dst"; cp_runs+=("$(time_ms "cp '$work/sparse/sparse.bin' '$work/dst/'")")
    cp_kib=$(allocated_kib "$work/dst/sparse.bin")
    fresh "$work/dst"; copy_runs+=("$(time_ms "'$ours' copy '$work/sparse' '$work/dst'")")
    copy_kib=$(allocated_kib "$work/dst/sparse.bin")
done
row "sparse copy" "$(min_of "${copy_runs[@]}")" ms "cp" "$(min_of "${cp_runs[@]}")" 1.5
row "sparse copy, allocated" "$copy_kib" KiB "cp" "$cp_kib" 1.5
if [ -n "$shm_work" ]; then
    mv_runs=(); move_runs=()
    for i in 1 2 3; do
        fresh "$shm_work/dst"; mv_runs+=("$(time_ms "mv '$work/sparse/sparse.bin' '$shm_work/dst/'")")
        mv_kib=$(allocated_kib "$shm_work/dst/sparse.bin")
        mv "$shm_work/dst/sparse.bin" "$work/sparse/"
        fresh "$shm_work/dst"; move_runs+=("$(time_ms "'$ours' move '$work/sparse' '$shm_work/dst'")")
        move_kib=$(allocated_kib "$shm_work/dst/sparse.bin")
        mv "$shm_work/dst/sparse.bin" "$work/sparse/"
    done
    row "sparse move across devices" "$(min_of "${move_runs[@]}")" ms "mv" "$(min_of "${mv_runs[@]}")" 1.5
    row "sparse move, allocated" "$move_kib" KiB "mv" "$mv_kib" 1.5
    rm -rf "$shm_work/dst"
fi
rm -rf "$work/sparse" "$work/dst"

echo "== a 512 MiB file on XFS with reflink (best of 3)"
if [ "$(id -u)" -ne 0 ] || ! command -v mkfs.xfs >/dev/null 2>&1; then
    echo "(left out: mounting an XFS image needs root and mkfs.xfs from xfsprogs)"
elif ! { truncate -s 1200M "$work/xfs.img" && mkfs.xfs -q -m reflink=1 "$work/xfs.img" &&
         mkdir -p "$work/xfs" && mount -o loop "$work/xfs.img" "$work/xfs"; }; then
    echo "(left out: the XFS image could not be made or mounted)"
else
    xfs_mnt=$work/xfs
    mkdir "$xfs_mnt/src"
    head -c $(( 512 * 1024 * 1024 )) < <(yes kestrin-bench) > "$xfs_mnt/src/big.bin"
    sync
    cp_runs=(); copy_runs=()
    for i in 1 2 3; do
        fresh "$xfs_mnt/dst"; before=$(used_kib "$xfs_mnt")
        cp_runs+=("$(time_ms "cp --reflink=auto '$xfs_mnt/src/big.bin' '$xfs_mnt/dst/'")")
        sync; cp_used=$(( $(used_kib "$xfs_mnt") - before ))
        fresh "$xfs_mnt/dst"; before=$(used_kib "$xfs_mnt")
        copy_runs+=("$(time_ms "'$ours' copy '$xfs_mnt/src' '$xfs_mnt/dst'")")
        sync; copy_used=$(( $(used_kib "$xfs_mnt") - before ))
    done
    row "reflink copy" "$(min_of "${copy_runs[@]}")" ms "cp --reflink" "$(min_of "${cp_runs[@]}")" 1.5
    awk -v a="$copy_used" -v b="$cp_used" 'BEGIN {
        printf "%-30s %8d KiB   %-16s %8d KiB   (limit: no new data blocks, under 1 MiB) %s\n", "reflink copy, new blocks", a, "cp --reflink", b, (a < 1024 ? "ok" : "OVER")
    }'
    umount "$xfs_mnt" && xfs_mnt=""
    rm -f "$work/xfs.img"
fi

# As many 64 MiB files as fit, up to 100: twice their size on the disk (the
# files and a copy) and once in /dev/shm (a move), a tenth to spare.
count=100
disk_fits=$(( $(avail_kib "$work") * 10 / 11 / (2 * 65536) ))
[ "$disk_fits" -lt "$count" ] && count=$disk_fits
if [ -n "$shm_work" ]; then
    shm_fits=$(( $(avail_kib "$shm_work") * 10 / 11 / 65536 ))
    [ "$shm_fits" -lt "$count" ] && count=$shm_fits
fi
echo "== $count files of 64 MiB: Copy and Move across devices (best of 2, in turns first)"
if [ "$count" -lt 100 ]; then
    echo "(scaled down from 100 files: $(avail_kib "$work") KiB free in $work${shm_work:+, $(avail_kib "$shm_work") KiB in /dev/shm})"
fi
if [ "$count" -lt 1 ]; then
    echo "(left out: not enough space)"
else
    mkdir "$work/large"
    "$ours" make "$work/large" "$count" $(( 64 * 1024 * 1024 ))
    large_cp() { fresh "$work/dst"; cp_runs+=("$(time_ms "cp '$work/large/'* '$work/dst/'")"); }
    large_copy() { fresh "$work/dst"; copy_runs+=("$(time_ms "'$ours' copy '$work/large' '$work/dst'")"); }
    large_mv() {
        fresh "$shm_work/dst"; mv_runs+=("$(time_ms "mv '$work/large/'* '$shm_work/dst/'")")
        mv "$shm_work/dst/"* "$work/large/"
    }
    large_move() {
        fresh "$shm_work/dst"; move_runs+=("$(time_ms "'$ours' move '$work/large' '$shm_work/dst'")")
        mv "$shm_work/dst/"* "$work/large/"
    }
    cp_runs=(); copy_runs=(); mv_runs=(); move_runs=()
    large_cp; large_copy; large_copy; large_cp
    rm -rf "$work/dst"
    row "copy run, 64 MiB files" "$(min_of "${copy_runs[@]}")" ms "cp" "$(min_of "${cp_runs[@]}")" 1.1
    if [ -n "$shm_work" ]; then
        large_mv; large_move; large_move; large_mv
        rm -rf "$shm_work/dst"
        row "move run across devices" "$(min_of "${move_runs[@]}")" ms "mv" "$(min_of "${mv_runs[@]}")" 1.1
    fi
    rm -rf "$work/large"
fi

if [ -n "$shm_work" ]; then
    echo "== 2,000 files of 4 KiB moved from /dev/shm to the disk (best of 3)"
    mkdir "$shm_work/small"
    "$ours" make "$shm_work/small" 2000 4096
    mv_runs=(); move_runs=()
    for i in 1 2 3; do
        fresh "$work/dst"; mv_runs+=("$(time_ms "mv '$shm_work/small/'* '$work/dst/'")")
        mv "$work/dst/"* "$shm_work/small/"
        fresh "$work/dst"; move_runs+=("$(time_ms "'$ours' move '$shm_work/small' '$work/dst'")")
        mv "$work/dst/"* "$shm_work/small/"
    done
    row "move run to the disk" "$(min_of "${move_runs[@]}")" ms "mv" "$(min_of "${mv_runs[@]}")" 2.0
    fresh "$work/dst"
    declare -A gaps
    while IFS=$'\t' read -r label value; do gaps[$label]=$value; done \
        < <("$bin/bench_progress_gaps" "$shm_work/small" "$work/dst" move 2>/dev/null)
    awk -v a="${gaps[longest gap]}" -v t="${gaps[copy]}" 'BEGIN {
        printf "%-30s %8.1f ms   (limit 100.0) %s; the move took %.1f ms\n", "the same, window without events", a, (a <= 100 ? "ok" : "OVER"), t
    }'
    rm -rf "$shm_work/small" "$work/dst"
fi

echo "== the progress window while a 2 GiB file is copied (offscreen)"
mkdir "$work/one"
head -c $(( 2 * 1024 * 1024 * 1024 )) < <(yes kestrin-bench) > "$work/one/big.bin"
fresh "$work/dst"
declare -A gaps=()
while IFS=$'\t' read -r label value; do gaps[$label]=$value; done \
    < <("$bin/bench_progress_gaps" "$work/one" "$work/dst" 2>/dev/null)
awk -v a="${gaps[longest gap]}" 'BEGIN {
    printf "%-30s %8.1f ms   (limit 100.0) %s\n", "longest time without events", a, (a <= 100 ? "ok" : "OVER")
}'
printf '%-30s %8s ms (%s timer events, %s moves of the bar; the longest gap began at %s ms)\n' \
    "copy through the window" "${gaps[copy]}" "${gaps[timer events]}" "${gaps[bar changes]}" \
    "${gaps[longest gap from]}"
rm -rf "$work/one" "$work/dst"
fi

if wanted fuse; then
echo "== 2,000 files of 4 KiB moved onto a FUSE file system (best of 3)"
# The tests' own FUSE file system (tests/support/failing_fs.py), failing
# nothing: every call passes through to a folder on the disk.
if [ ! -e /dev/fuse ] || ! /usr/bin/python3 -c 'import fusepy' 2>/dev/null; then
    echo "(left out: it needs /dev/fuse and python3-fusepy)"
else
    mkdir "$work/small" "$work/fuse-backing" "$work/fuse"
    /usr/bin/python3 tests/support/failing_fs.py "$work/fuse-backing" "$work/fuse" \
        >"$work/fuse.log" 2>&1 &
    fuse_pid=$!
    for (( i = 0; i < 200; ++i )); do
        [ "$(stat -f -c %t "$work/fuse")" = 65735546 ] && break
        kill -0 "$fuse_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ "$(stat -f -c %t "$work/fuse")" != 65735546 ]; then
        echo "(left out: the FUSE file system was not mounted: $(head -n 1 "$work/fuse.log"))"
    else
        fuse_mnt=$work/fuse
        "$bin/bench_transfer" make "$work/small" 2000 4096
        fresh_fuse() { rm -rf "$fuse_mnt/dst"; mkdir "$fuse_mnt/dst"; sync; }
        mv_runs=(); move_runs=()
        for i in 1 2 3; do
            fresh_fuse; mv_runs+=("$(time_ms "mv '$work/small/'* '$fuse_mnt/dst/'")")
            mv "$fuse_mnt/dst/"* "$work/small/"
            fresh_fuse; move_runs+=("$(time_ms "'$bin/bench_transfer' move '$work/small' '$fuse_mnt/dst'")")
            mv "$fuse_mnt/dst/"* "$work/small/"
        done
        row "move run onto FUSE" "$(min_of "${move_runs[@]}")" ms "mv" "$(min_of "${mv_runs[@]}")" 2.0
        rm -rf "$fuse_mnt/dst"
        fusermount -u "$fuse_mnt" 2>/dev/null || umount "$fuse_mnt"
        fuse_mnt=""
    fi
    wait "$fuse_pid" 2>/dev/null || true
    fuse_pid=""
    rm -rf "$work/small" "$work/fuse-backing" "$work/fuse" "$work/fuse.log"
fi
fi

if wanted sshfs; then
echo "== 2,000 files of 64 KiB copied onto sshfs to this machine (medians of 5 interleaved rounds)"
# An sshd of the benchmark's own on 127.0.0.1 and a free port, with a
# throwaway host key and user key in the work folder; sshfs mounts a folder
# of the work folder through it. Both go at the end, also when interrupted.
if [ "$(id -u)" -ne 0 ]; then
    echo "(left out: sshd runs as root only)"
elif [ ! -x /usr/sbin/sshd ] || ! command -v sshfs >/dev/null 2>&1 || [ ! -e /dev/fuse ]; then
    echo "(left out: it needs sshd (openssh-server), sshfs and /dev/fuse)"
else
    ssh_dir=$work/ssh
    mkdir -p "$ssh_dir/remote" "$ssh_dir/mnt" "$work/ssrc" /run/sshd
    ssh-keygen -q -t ed25519 -N '' -f "$ssh_dir/host_key"
    ssh-keygen -q -t ed25519 -N '' -f "$ssh_dir/user_key"
    cp "$ssh_dir/user_key.pub" "$ssh_dir/authorized_keys"
    port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    /usr/sbin/sshd -D -e -f /dev/null -p "$port" -o ListenAddress=127.0.0.1 \
        -o HostKey="$ssh_dir/host_key" -o AuthorizedKeysFile="$ssh_dir/authorized_keys" \
        -o PasswordAuthentication=no -o KbdInteractiveAuthentication=no \
        -o PermitRootLogin=prohibit-password -o UsePAM=no -o StrictModes=no \
        -o "Subsystem=sftp internal-sftp" -o PidFile=none >"$ssh_dir/sshd.log" 2>&1 &
    sshd_pid=$!
    for (( i = 0; i < 100; ++i )); do
        grep -q "listening" "$ssh_dir/sshd.log" && break
        kill -0 "$sshd_pid" 2>/dev/null || break
        sleep 0.05
    done
    if ! sshfs -p "$port" -o IdentityFile="$ssh_dir/user_key",StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes \
            "root@127.0.0.1:$ssh_dir/remote" "$ssh_dir/mnt" 2>"$ssh_dir/sshfs.log"; then
        echo "(left out: sshfs could not mount: $(head -n 1 "$ssh_dir/sshfs.log"))"
    else
        sshfs_mnt=$ssh_dir/mnt
        "$bin/bench_transfer" make "$work/ssrc" 2000 65536
        fresh_sshfs() { rm -rf "$sshfs_mnt/dst"; mkdir "$sshfs_mnt/dst"; }
        cp_runs=(); ours_runs=()
        for i in 1 2 3 4 5; do
            fresh_sshfs; cp_runs+=("$(time_ms "cp '$work/ssrc/'* '$sshfs_mnt/dst/'")")
            fresh_sshfs
            start=$(date +%s%N)
            "$bin/bench_transfer" copy "$work/ssrc" "$sshfs_mnt/dst" > "$work/out"
            ours_runs+=("$(awk -v ns=$(( $(date +%s%N) - start )) 'BEGIN { printf "%.1f\n", ns / 1e6 }')")
        done
        row "copy onto sshfs" "$(median_of "${ours_runs[@]}")" ms "cp" "$(median_of "${cp_runs[@]}")" 0.60
        printf '%-30s %8s\n' "" "$(awk -F'\t' '{ print $3 }' "$work/out")"
        rm -rf "$sshfs_mnt/dst"
        fusermount -u "$sshfs_mnt" 2>/dev/null || umount "$sshfs_mnt"
        sshfs_mnt=""
    fi
    kill "$sshd_pid" 2>/dev/null || true
    wait "$sshd_pid" 2>/dev/null || true
    sshd_pid=""
    rm -rf "$ssh_dir" "$work/ssrc"
fi
fi

if wanted start; then
# From launch to the first window on the screen (mapped and drawn into, on X;
# reported new by the compositor, under Wayland), whole processes started by
# bench_window_shown; medians of interleaved rounds.
rounds=${BENCH_ROUNDS:-15}
[ "$rounds" -lt 5 ] && rounds=5
program=$PWD/build/default/app/kestrinrenamer
mkdir -p "$work/runtime" "$work/empty"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
shown() {  # folder, environment settings, then the program and its arguments: "ms MiB"
    local folder=$1 settings=()
    shift
    while [[ $1 == *=* ]]; do settings+=("$1"); shift; done
    (cd "$folder" && env "${settings[@]}" "$bin/bench_window_shown" "$@" 2>/dev/null) |
        awk -F '\t' '/^shown/ { ms = $2 } /^peak/ { mib = $2 } END { print ms, mib }'
}
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/xvfb.display" \
    >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/xvfb.display" ] && break; sleep 0.05; done
x_env=(DISPLAY=":$(head -n 1 "$work/xvfb.display")" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY= SWAYSOCK=)

echo "== start-up in an empty folder on X (Xvfb), medians of $rounds interleaved rounds"
ours=(); ours_mib=(); controls=(); controls_mib=(); bare=(); bare_mib=()
for (( round = 1; round <= rounds; ++round )); do
    read -r ms mib < <(shown "$work/empty" "${x_env[@]}" "$program")
    ours+=("$ms"); ours_mib+=("$mib")
    read -r ms mib < <(shown "$work/empty" "${x_env[@]}" "$bin/bench_bare_window" controls)
    controls+=("$ms"); controls_mib+=("$mib")
    read -r ms mib < <(shown "$work/empty" "${x_env[@]}" "$bin/bench_bare_window" main-window)
    bare+=("$ms"); bare_mib+=("$mib")
done
ours_ms=$(median_of "${ours[@]}")
ours_mib=$(median_of "${ours_mib[@]}")
row "window shown" "$ours_ms" ms "Qt, same controls" "$(median_of "${controls[@]}")" 1.3
row "window shown" "$ours_ms" ms "bare QMainWindow" "$(median_of "${bare[@]}")" 1.6
row "peak memory" "$ours_mib" MiB "Qt, same controls" "$(median_of "${controls_mib[@]}")" ""
row "peak memory" "$ours_mib" MiB "bare QMainWindow" "$(median_of "${bare_mib[@]}")" ""

if [ "$(id -u)" -ne 0 ]; then
    echo "== start-up under Wayland skipped: sway must run as a throwaway user, which needs root"
else
    echo "== start-up in a folder of 100,000 empty files, Wayland (sway) against X, medians of $rounds interleaved rounds"
    mkdir "$work/start100k"
    (cd "$work/start100k" && seq -f 'Photo_%06g.JPG' 1 50000 | xargs -d '\n' touch &&
        seq -f 'img %06g.jpeg' 1 50000 | xargs -d '\n' touch)
    sway_user=kestrin-bench-$$
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$sway_user"
    # The compositor's own folder: the work folder is closed to other users.
    sway_dir=$(mktemp -d /tmp/kestrin-bench-sway.XXXXXX)
    printf 'xwayland disable\noutput HEADLESS-1 resolution 1280x1024\nfor_window [app_id=".*"] floating enable\n' \
        >"$sway_dir/config"
    chown -R "$sway_user:" "$sway_dir"
    chmod 700 "$sway_dir"
    env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$sway_dir" HOME="$sway_dir" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        setpriv --reuid="$sway_user" --regid="$sway_user" --clear-groups \
        sway -c "$sway_dir/config" >"$work/sway.log" 2>&1 &
    sway_pid=$!
    for _ in $(seq 100); do
        [ -S "$sway_dir/wayland-1" ] && ls "$sway_dir"/sway-ipc.* >/dev/null 2>&1 && break
        sleep 0.05
    done
    wl_env=(DISPLAY= WAYLAND_DISPLAY="$sway_dir/wayland-1" SWAYSOCK="$(ls "$sway_dir"/sway-ipc.*)"
            QT_QPA_PLATFORM=wayland)
    on_x=(); on_x_mib=(); on_wl=(); on_wl_mib=()
    for (( round = 1; round <= rounds; ++round )); do
        read -r ms mib < <(shown "$work/start100k" "${x_env[@]}" "$program")
        on_x+=("$ms"); on_x_mib+=("$mib")
        read -r ms mib < <(shown "$work/start100k" "${wl_env[@]}" "$program")
        on_wl+=("$ms"); on_wl_mib+=("$mib")
    done
    row "window shown, Wayland" "$(median_of "${on_wl[@]}")" ms "the same on X" \
        "$(median_of "${on_x[@]}")" 1.2
    row "peak memory, Wayland" "$(median_of "${on_wl_mib[@]}")" MiB "the same on X" \
        "$(median_of "${on_x_mib[@]}")" ""
    kill "$sway_pid"
    wait "$sway_pid" 2>/dev/null || true
    userdel "$sway_user" 2>/dev/null || true
    rm -rf "$work/start100k" "$sway_dir"
    sway_pid=""; sway_user=""; sway_dir=""
fi
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
fi
