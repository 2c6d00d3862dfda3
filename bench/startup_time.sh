#!/usr/bin/env bash
# Start-up time from launch to the shown window, over several cold starts,
# each in a fresh temporary home (so no settings, bag or session exist).
# The figure is the program's own "startup" line in logs/perf.log: the
# process's age when the opening sequence began, plus the opening sequence
# (which shows the window), plus the wait until the event loop is idle with
# the window up. The wall-clock time until that line appears is shown
# beside it. Exits 1 when the median is over the budget.
#
#   bench/startup_time.sh [program] [runs] [budget ms]
#
# The program defaults to build/release/quillhaven (./run.sh builds it); a
# debug or sanitized build measures that build's overheads as well.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/quillhaven}
runs=${2:-5}
budget=${3:-400}
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }

figures=()
for run in $(seq 1 "$runs"); do
  home=$(mktemp -d)
  mkdir -p "$home/Documents" "$home/runtime"
  chmod 700 "$home/runtime"
  perf="$home/Documents/Quillhaven/logs/perf.log"
  launched=$(date +%s%N)
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
    "$program" >"$home/out.txt" 2>&1 &
  pid=$!
  line=""
  # At most 60 s per start: a sanitized build under load is slow.
  for _ in $(seq 1 12000); do
    line=$(grep -m1 -o 'startup .*' "$perf" 2>/dev/null || true)
    [ -n "$line" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.005
  done
  wall=$(( ($(date +%s%N) - launched) / 1000000 ))
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -z "$line" ]; then
    echo "run $run: no start-up line (program output below)" >&2
    cat "$home/out.txt" >&2
    rm -rf "$home"
    exit 2
  fi
  rm -rf "$home"
  ms=$(sed -E 's/^startup ([0-9]+) ms.*/\1/' <<<"$line")
  figures+=("$ms")
  printf 'run %d: %s ms (wall clock to the line %d ms) | %s\n' "$run" "$ms" "$wall" "$line"
done

median=$(printf '%s\n' "${figures[@]}" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}')
printf 'median %d ms over %d starts, budget %d ms: %s\n' "$median" "$runs" "$budget" \
  "$([ "$median" -le "$budget" ] && echo within || echo OVER)"
[ "$median" -le "$budget" ]
