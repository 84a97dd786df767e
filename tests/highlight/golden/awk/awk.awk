#!/usr/bin/awk -f
# comment
BEGIN { FS = ":"; count = 0 }
/^root/ { print $1, $NF > "/dev/stderr"; next }
NR > 1 && $3 >= 1000 {
    users[$1] = $3 + 1.5
    n = split($0, parts, /,/)
    printf("%s %d\n", $1, length($1))
}
function max(a, b) { return a > b ? a : b }
END { for (u in users) print u; exit 0 }
