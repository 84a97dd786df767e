#!/bin/sed -f
# comment
s/foo/bar/g
/^$/d
1,10{
  s|a\(b\)|\1c|
  y/abc/xyz/
}
$!N
:loop
/x/b loop
a\
appended text
