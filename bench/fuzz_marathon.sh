#!/usr/bin/env bash
# Every fuzz target at once, each on a core of its own, to 10 million executions or 30
# minutes, whichever comes first (outside CI, which gives each 30 seconds: tools/fuzz).
# Same set-up as tools/fuzz: the seed corpus copied to a scratch folder, the target's
# dictionary, stdout and stderr closed. Prints each target's executions, coverage and
# time, and keeps any finding's input in build/fuzz/findings/TARGET/.
#
#   bench/fuzz_marathon.sh [CORES]    (a list for taskset, one core a target: default 10-14)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/packages.sh"

install_missing_packages "${build_packages[@]}" "${fuzz_packages[@]}"
cd "$root"
cmake --preset fuzz >/dev/null
# The targets fuzz/CMakeLists.txt declares, as the build lists them.
mapfile -t targets <build/fuzz/fuzz_targets.txt
cmake --build --preset fuzz -j "$(build_jobs)" --target "${targets[@]}" >/dev/null

# The cores, one a target, from a taskset list such as 10-14 or 2,4,6-8.
cores=()
IFS=, read -ra ranges <<<"${1:-10-14}"
for range in "${ranges[@]}"; do
  if [[ "$range" == *-* ]]; then
    for ((core = ${range%-*}; core <= ${range#*-}; ++core)); do cores+=("$core"); done
  else
    cores+=("$range")
  fi
done
[ "${#cores[@]}" -ge "${#targets[@]}" ] ||
  { echo "${#targets[@]} targets need ${#targets[@]} cores, not ${cores[*]}" >&2; exit 2; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
pids=()
for k in "${!targets[@]}"; do
  target="${targets[$k]}"
  mkdir -p "$scratch/corpus/$target" "$scratch/artifacts/$target"
  cp -R "fuzz/corpus/$target/." "$scratch/corpus/$target/"
  taskset -c "${cores[$k]}" "build/fuzz/$target" "$scratch/corpus/$target" \
    -dict="fuzz/dict/${target%_fuzz}.dict" -runs=10000000 -max_total_time=1800 -timeout=10 \
    -rss_limit_mb=2048 -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$scratch/artifacts/$target/" >"$scratch/$target.log" 2>&1 &
  pids+=($!)
done

failed=()
for k in "${!targets[@]}"; do
  target="${targets[$k]}"
  status=0
  wait "${pids[$k]}" || status=$?
  log="$scratch/$target.log"
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  last="$(grep -E '^#[0-9]+' "$log" | tail -1 || true)"
  coverage="$(sed -nE 's/.* cov: ([0-9]+) ft: ([0-9]+).*/\1 edges, \2 features/p' <<<"$last")"
  elapsed="$(sed -nE 's/^Done [0-9]+ runs in ([0-9]+) second.*/\1/p' "$log" | tail -1)"
  rate="$(sed -nE 's/.*exec\/s: ([0-9]+).*/\1/p' <<<"$last")"
  echo "$target (core ${cores[$k]}): ${executions:-?} executions in ${elapsed:-?} s" \
    "(${rate:-?}/s), ${coverage:-coverage unknown}"
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$scratch/artifacts/$target")" ]; then
    failed+=("$target")
    mkdir -p "build/fuzz/findings/$target"
    cp -R "$scratch/artifacts/$target/." "build/fuzz/findings/$target/"
    echo "$target: FINDING (status $status), kept in build/fuzz/findings/$target/" >&2
    grep -v -E '^#[0-9]+|^\s+NEW_FUNC' "$log" | tail -40 >&2
  fi
done
[ "${#failed[@]}" -eq 0 ] || { echo "fuzz findings in: ${failed[*]}" >&2; exit 1; }
