#!/usr/bin/env bash
# Build the project and install it into a prefix.
set -euo pipefail

PREFIX="${PREFIX:-/usr/local}"
JOBS=$(nproc)
declare -a targets=(app "unit tests" docs)
readonly LOG_FILE="build-$(date +%Y%m%d).log"

log() {
  local level=$1; shift
  printf '[%s] %s\n' "$level" "$*" >&2
}

function build_target {
  local name="$1"
  if [[ -z $name ]]; then
    log error "no target given"
    return 1
  elif [ "$name" = docs ] && ! command -v doxygen >/dev/null 2>&1; then
    log warn "skipping ${name}: doxygen missing"
    return 0
  fi
  make -j"$JOBS" "$name" 2>&1 | tee -a "$LOG_FILE"
}

for t in "${targets[@]}"; do
  build_target "$t" || exit $?
done

count=0
while read -r line; do
  (( count += 1 ))
  echo "line $count: ${line//\t/ } (${#line} chars)"
done < "$LOG_FILE"

echo "total: $((count * 2 + 0x10)) units, escape: \$HOME \"quoted\""
echo $'tab\there' `uname -s` ~/bin/*.sh

case "$(uname -s)" in
  Linux*)  os=linux ;;
  Darwin*) os=macos ;;
  *)       os=unknown ;;
esac

cat <<EOF > "$PREFIX/etc/app.conf"
prefix = $PREFIX
os = ${os}
literal = \$not_expanded
EOF

cat <<'RAW'
No $expansion here
RAW
exit 0
