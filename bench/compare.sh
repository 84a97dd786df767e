#!/usr/bin/env bash
# Times norla-render against two other Markdown converters (md4c through
# bench/md4c_render, and cmark-gfm's program) on the same large inputs:
# best of 5 runs each, MB/s, speed ratios, and norla-render's peak memory;
# then norla-render's peak memory over its input size on the Node.js API
# documents (five copies) and on hostile inline input, in both profiles, and
# that of the viewer's page build (bench/page_build) on the same inputs.
#   bench/compare.sh [--gfm]
# Without --gfm all three run plain CommonMark; with it the GitHub dialect
# (norla-render's viewer profile, which also adds typographic punctuation and
# heading ids).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
out="$root/bench/out"
targetBytes=$((30 * 1000 * 1000))

gfm=0
if [[ "${1:-}" == "--gfm" ]]; then gfm=1; fi

bash "$root/scripts/setup"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target norla-render md4c_render page_build >/dev/null

norla=("$build/tools/norla-render" --fragment)
md4c=("$build/bench/md4c_render")
cmark=(cmark-gfm)
if ((gfm)); then
  md4c+=(--gfm)
  cmark+=(-e table -e strikethrough -e autolink -e tasklist)
else
  norla+=(--commonmark)
fi

mkdir -p "$out"

# Writes the file $1 repeated until the result holds at least targetBytes, to $2.
repeatToTarget() {
  local piece="$1" result="$2" size copies
  size=$(stat -c %s "$piece")
  copies=$(((targetBytes + size - 1) / size))
  : >"$result.tmp"
  for ((i = 0; i < copies; i++)); do cat "$piece" >>"$result.tmp"; done
  mv "$result.tmp" "$result"
}

corpora=()
examples="$root/node_modules/commonmark-spec/spec.txt"
if [[ ! -f "$out/commonmark-examples.md" || "$examples" -nt "$out/commonmark-examples.md" ]]; then
  repeatToTarget "$examples" "$out/commonmark-examples.md"
fi
corpora+=("$out/commonmark-examples.md")

nodeDocs=/usr/share/doc/nodejs/api
if [[ -d "$nodeDocs" ]]; then
  if [[ ! -f "$out/nodejs-api.md" ]]; then
    : >"$out/nodejs-api-once.md"
    for file in "$nodeDocs"/*.md "$nodeDocs"/*.md.gz; do
      [[ -e "$file" ]] || continue
      case "$file" in
      *.gz) gunzip -c "$file" >>"$out/nodejs-api-once.md" ;;
      *) cat "$file" >>"$out/nodejs-api-once.md" ;;
      esac
      echo >>"$out/nodejs-api-once.md"
    done
    repeatToTarget "$out/nodejs-api-once.md" "$out/nodejs-api.md"
    rm -f "$out/nodejs-api-once.md"
  fi
  corpora+=("$out/nodejs-api.md")
fi

# Best wall time of 5 runs of "$@" on the input $input, in nanoseconds.
input=
bestOfFive() {
  local best=0 start end
  for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$@" "$input" >/dev/null
    end=$(date +%s%N)
    if ((best == 0 || end - start < best)); then best=$((end - start)); fi
  done
  echo "$best"
}

# Peak resident memory of one run of "$@" on $input, in kilobytes.
peakKilobytes() {
  /usr/bin/time -f %M "$@" "$input" 2>&1 >/dev/null | tail -n 1
}

mbPerSecond() { awk -v bytes="$1" -v ns="$2" 'BEGIN { printf "%.1f", bytes / (ns / 1e9) / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b / a }'; }

echo "mode: $( ((gfm)) && echo "GitHub dialect" || echo "plain CommonMark")"
for input in "${corpora[@]}"; do
  bytes=$(stat -c %s "$input")
  echo
  echo "$(basename "$input"): $(awk -v b="$bytes" 'BEGIN { printf "%.1f MB", b / 1e6 }')"
  tNorla=$(bestOfFive "${norla[@]}")
  tMd4c=$(bestOfFive "${md4c[@]}")
  tCmark=$(bestOfFive "${cmark[@]}")
  kNorla=$(peakKilobytes "${norla[@]}")
  kMd4c=$(peakKilobytes "${md4c[@]}")
  kCmark=$(peakKilobytes "${cmark[@]}")
  printf "  %-12s %8s MB/s   peak RSS %7.1f MB (%.2f x input)\n" \
    norla-render "$(mbPerSecond "$bytes" "$tNorla")" "$(awk -v k="$kNorla" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$kNorla" -v b="$bytes" 'BEGIN { print k * 1024 / b }')"
  printf "  %-12s %8s MB/s   peak RSS %7.1f MB\n" md4c "$(mbPerSecond "$bytes" "$tMd4c")" \
    "$(awk -v k="$kMd4c" 'BEGIN { print k / 1024 }')"
  printf "  %-12s %8s MB/s   peak RSS %7.1f MB\n" cmark-gfm "$(mbPerSecond "$bytes" "$tCmark")" \
    "$(awk -v k="$kCmark" 'BEGIN { print k / 1024 }')"
  echo "  speed norla/md4c: $(ratio "$tNorla" "$tMd4c")   norla/cmark-gfm: $(ratio "$tNorla" "$tCmark")   (above 1: norla faster)"
done

# Writes the text $1 repeated until the result holds at least $2 bytes, to $3.
repeatText() {
  local piece="$1" bytes="$2" result="$3"
  awk -v piece="$piece" -v bytes="$bytes" 'BEGIN {
    block = piece; while (length(block) < 65536) block = block piece
    for (written = 0; written < bytes; written += length(block)) printf "%s", block
  }' >"$result.tmp"
  mv "$result.tmp" "$result"
}

memoryInputs=()
if [[ -d "$nodeDocs" ]]; then
  if [[ ! -f "$out/nodejs-api-5x.md" ]]; then
    : >"$out/nodejs-api-5x.md.tmp"
    for _ in 1 2 3 4 5; do cat "$nodeDocs"/*.md >>"$out/nodejs-api-5x.md.tmp"; done
    mv "$out/nodejs-api-5x.md.tmp" "$out/nodejs-api-5x.md"
  fi
  memoryInputs+=("$out/nodejs-api-5x.md")
fi
[[ -f "$out/hostile-emphasis.md" ]] || repeatText '*a **a' $((7 * 1000 * 1000)) "$out/hostile-emphasis.md"
[[ -f "$out/hostile-mixed.md" ]] || repeatText '*_' $((7 * 1000 * 1000)) "$out/hostile-mixed.md"
memoryInputs+=("$out/hostile-emphasis.md" "$out/hostile-mixed.md")

echo
echo "peak RSS over input size: norla-render streaming (plain CommonMark / viewer profile),"
echo "and the viewer's whole page build (the file read, converted and put in the page string)"
for input in "${memoryInputs[@]}"; do
  bytes=$(stat -c %s "$input")
  kPlain=$(peakKilobytes "$build/tools/norla-render" --fragment --commonmark)
  kFull=$(peakKilobytes "$build/tools/norla-render" --fragment)
  kPage=$(peakKilobytes "$build/bench/page_build")
  printf "  %-22s %6.1f MB   plain %6.2f x   full %6.2f x   page build %6.2f x\n" \
    "$(basename "$input")" "$(awk -v b="$bytes" 'BEGIN { print b / 1e6 }')" \
    "$(awk -v k="$kPlain" -v b="$bytes" 'BEGIN { print k * 1024 / b }')" \
    "$(awk -v k="$kFull" -v b="$bytes" 'BEGIN { print k * 1024 / b }')" \
    "$(awk -v k="$kPage" -v b="$bytes" 'BEGIN { print k * 1024 / b }')"
done
