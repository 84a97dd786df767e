\ Square numbers and a counted loop
: square ( n -- n*n )  dup * ;
variable total   0 total !
: sum-squares ( n -- )
  0 ?do  i square total +!  loop ;
10 sum-squares  total @ . cr
: greet  ." Hello, Forth!" cr ;
$FF #10 + %101 + .
create buffer 64 allot
s" a string" type
' greet execute
