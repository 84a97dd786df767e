#!/usr/bin/env bash
# Prints, per language, the share of non-blank characters of real code that
# norla highlights in the same class as Pygments (classes mapped up to the
# nearest class the stylesheet colours) and in the same token family
# (keyword, name, string, number, comment, ...), leaving out the oracle's
# known faults; the longest token of norla's, in lines; and a summary:
# languages highlighted, their medians, how many reach 0.85, and every
# string, regular expression or comment longer than its language allows (a
# state that ran away). The files are listed in
# bench/highlight_agreement/corpus.tsv and fetched once from Debian and npm
# packages into bench/out/agreement-corpus/.
#   bench/highlight_agreement.sh [LANGUAGE...] [--dump N]
# LANGUAGE is a first fence word (go, css, ...); --dump N lists, per file, the
# N most frequent disagreeing class and family pairs (norla -> Pygments) with
# an example, and the file's longest token.
# NORLA_BUILD_DIR picks the build folder (default build/); PYTHON the
# interpreter whose Pygments is the oracle (default Debian's /usr/bin/python3).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NORLA_BUILD_DIR:-$root/build}"
python="${PYTHON:-/usr/bin/python3}"
tool="$root/bench/highlight_agreement"

bash "$root/scripts/setup"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target norla-render norla-highlight >/dev/null

"$python" "$tool/fetch.py"
"$python" "$tool/agreement.py" --norla "$build/tools/norla-render" \
  --norla-highlight "$build/bench/norla-highlight" "$@"
