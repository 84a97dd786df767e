# comment
function foo --description 'Say hi'
    set -l name $argv[1]
    if test -z "$name"
        echo "Hello $name" (date) >&2
    else if not string match -q 'x*' $name
        return 1
    end
    for f in *.txt; echo $f; end
    switch $x
        case a
            set -gx PATH $PATH ~/bin
    end
end
