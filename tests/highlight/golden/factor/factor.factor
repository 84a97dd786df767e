! Copyright: a greeting vocabulary
USING: io kernel math sequences ;
IN: greetings

CONSTANT: greeting "Hello"
TUPLE: person name { age integer } ;

: greet ( name -- )
    greeting ", " rot 3append print ;

: sum-squares ( seq -- n )
    [ dup * ] map sum ;

M: person present name>> "a \"person\"" append ;

{ 1 2 3 } sum-squares . CHAR: a 0xff 1.5e3 t f
H{ { "a" 1 } } drop
[[ raw "text" ]] print [=[ a ]] b ]=] print
STRING: banner
Hello, "world"
;
HEREDOC: END
a " b
END
print
