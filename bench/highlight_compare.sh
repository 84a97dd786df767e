#!/usr/bin/env bash
# Times norla's highlighter against highlight.js on about 2 MB each of real
# JavaScript, Python, bash, JSON and C from this machine's packages, once as
# library sources and once as the code blocks of the Markdown documents
# installed here (LANGUAGE-documents: short examples, many comments and
# strings; see bench/documents_samples.h): best of 5
# runs, in MB/s, both as whole processes (norla-highlight; node
# bench/hljs_run.mjs) and inside the process (highlight_bench; highlight.js's
# one call after a warm-up), with the speed ratio norla/highlight.js per
# language and, in a closing table, norla's time as a share of highlight.js's,
# by wall time and by processor time (which a loaded machine disturbs less).
#   bench/highlight_compare.sh
# NORLA_BUILD_DIR picks the build folder (default build/).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NORLA_BUILD_DIR:-$root/build}"
out="$root/bench/out"
languages=(javascript python bash json c)

bash "$root/scripts/setup"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORLA_BENCH=ON >/dev/null
fi
cmake --build "$build" -j2 --target norla-highlight highlight_bench >/dev/null

norla="$build/bench/norla-highlight"
mkdir -p "$out"
# The samples come from the same code highlight_bench builds its own with, so
# the in-process and whole-process figures measure the same text.
# A language this machine has no files for is left out of the run.
sampled=()
for language in "${languages[@]}"; do
  for kind in "" -documents; do
    name="$language$kind"
    if "$norla" "--${kind:+documents-}sample" "$language" >"$out/highlight-$name.tmp"; then
      mv "$out/highlight-$name.tmp" "$out/highlight-$name.txt"
      sampled+=("$name")
    else
      rm -f "$out/highlight-$name.tmp"
    fi
  done
done

# Best wall time and best processor time (user and system) of 5 runs of "$@",
# in nanoseconds, as "WALL CPU".
bestOfFive() {
  local best=0 bestCpu=0 start end cpu
  for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    cpu=$({ TIMEFORMAT='%3U %3S'; time "$@" >/dev/null 2>/dev/null; } 2>&1)
    end=$(date +%s%N)
    cpu=$(awk -v u="${cpu% *}" -v s="${cpu#* }" 'BEGIN { printf "%.0f", (u + s) * 1e9 }')
    if ((best == 0 || end - start < best)); then best=$((end - start)); fi
    if ((bestCpu == 0 || cpu < bestCpu)); then bestCpu=$cpu; fi
  done
  echo "$best $bestCpu"
}

# highlight.js over 5 processes: the best whole-process wall time, the best
# whole-process processor time, the best in-process wall time and the best
# in-process processor time, in nanoseconds, as "PROCESS PROCESS-CPU INSIDE
# INSIDE-CPU".
hljsBestOfFive() {
  local language="$1" input="$2" bestProcess=0 bestProcessCpu=0 bestInside=0 bestInsideCpu=0
  local start end cpu inside insideCpu report
  report="$(mktemp)"
  for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    cpu=$({ TIMEFORMAT='%3U %3S'; time node "$root/bench/hljs_run.mjs" "$language" "$input" \
      >/dev/null 2>"$report"; } 2>&1)
    end=$(date +%s%N)
    cpu=$(awk -v u="${cpu% *}" -v s="${cpu#* }" 'BEGIN { printf "%.0f", (u + s) * 1e9 }')
    if ((bestProcessCpu == 0 || cpu < bestProcessCpu)); then bestProcessCpu=$cpu; fi
    inside=$(awk '$1 == "highlight-ns" { print $2 }' "$report")
    insideCpu=$(awk '$1 == "highlight-cpu-ns" { print $2 }' "$report")
    if ((bestProcess == 0 || end - start < bestProcess)); then bestProcess=$((end - start)); fi
    if ((bestInside == 0 || inside < bestInside)); then bestInside=$inside; fi
    if ((bestInsideCpu == 0 || insideCpu < bestInsideCpu)); then bestInsideCpu=$insideCpu; fi
  done
  grep -v '^highlight-\(cpu-\)\?ns ' "$report" >&2 || true
  rm -f "$report"
  echo "$bestProcess $bestProcessCpu $bestInside $bestInsideCpu"
}

# highlight_bench's best of 5 repetitions per language, in nanoseconds per pass
# over the sample, as lines "LANGUAGE WALL-NS CPU-NS".
benchReport="$(mktemp)"
trap 'rm -f "$benchReport"' EXIT
"$build/bench/highlight_bench" --benchmark_filter='^highlight/' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=false --benchmark_format=csv 2>/dev/null |
  awk -F, '
    $1 ~ /^"?highlight\/[a-z]+(-documents)?"?$/ {
      name = $1; gsub(/"|highlight\//, "", name)
      scale = ($5 ~ /ms/) ? 1e6 : ($5 ~ /us/) ? 1e3 : ($5 ~ /ns/) ? 1 : 1e9
      ns = $3 * scale
      cpu = $4 * scale
      if (!(name in best) || ns < best[name]) best[name] = ns
      if (!(name in bestCpu) || cpu < bestCpu[name]) bestCpu[name] = cpu
    }
    END { for (name in best) printf "%s %.0f %.0f\n", name, best[name], bestCpu[name] }' >"$benchReport"

mbPerSecond() { awk -v bytes="$1" -v ns="$2" 'BEGIN { printf "%.2f", bytes / (ns / 1e9) / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b / a }'; }
share() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "load average before timing: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "highlight.js $(node -p "require('$root/node_modules/highlight.js/package.json').version"), node $(node --version)"
summary=()
for name in "${sampled[@]}"; do
  language="${name%-documents}"
  input="$out/highlight-$name.txt"
  bytes=$(stat -c %s "$input")
  read -r tNorla tNorlaCpu < <(bestOfFive "$norla" "$language" "$input")
  tNorlaInside=$(awk -v l="$name" '$1 == l { print $2 }' "$benchReport")
  tNorlaInsideCpu=$(awk -v l="$name" '$1 == l { print $3 }' "$benchReport")
  read -r tHljs tHljsCpu tHljsInside tHljsInsideCpu < <(hljsBestOfFive "$language" "$input")
  echo
  echo "$name: $(awk -v b="$bytes" 'BEGIN { printf "%.2f MB", b / 1e6 }')"
  printf "  %-16s process %8s MB/s   in-process %8s MB/s\n" norla-highlight \
    "$(mbPerSecond "$bytes" "$tNorla")" \
    "$([[ -n "$tNorlaInside" ]] && mbPerSecond "$bytes" "$tNorlaInside" || echo "-")"
  printf "  %-16s process %8s MB/s   in-process %8s MB/s\n" highlight.js \
    "$(mbPerSecond "$bytes" "$tHljs")" "$(mbPerSecond "$bytes" "$tHljsInside")"
  printf "  speed norla/highlight.js: process %s   in-process %s   (above 1: norla faster)\n" \
    "$(ratio "$tNorla" "$tHljs")" \
    "$([[ -n "$tNorlaInside" ]] && ratio "$tNorlaInside" "$tHljsInside" || echo "-")"
  summary+=("$(printf "  %-22s %10s %12s %12s %16s" "$name" "$(share "$tNorla" "$tHljs")" \
    "$(share "$tNorlaCpu" "$tHljsCpu")" \
    "$([[ -n "$tNorlaInside" ]] && share "$tNorlaInside" "$tHljsInside" || echo "-")" \
    "$([[ -n "$tNorlaInsideCpu" ]] && share "$tNorlaInsideCpu" "$tHljsInsideCpu" || echo "-")")")
done

echo
echo "time norla/highlight.js (at most 0.10: ten times faster)"
printf "  %-22s %10s %12s %12s %16s\n" sample process "process cpu" in-process \
  "in-process cpu"
printf "%s\n" "${summary[@]}"
