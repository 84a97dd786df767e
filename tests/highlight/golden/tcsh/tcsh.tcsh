#!/bin/tcsh -f
# Count the files of each kind
set count = 0
setenv EDITOR vim
foreach f ( *.txt $HOME/notes/* )
    if ( -f "$f" && $f:e == "txt" ) then
        @ count = $count + 1
        echo "text: $f (${count})"
    else if ( $#argv > 0 ) then
        echo 'other' `basename $f`
    endif
end
switch ( $1 )
    case -h:
        echo usage
        breaksw
    default:
        breaksw
endsw
alias ll 'ls -l'
cat << EOT
here $count
EOT
echo "C:\" done
