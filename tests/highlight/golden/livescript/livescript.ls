# Sum the squares of the odd numbers
require! { fs, path }
square = (x) -> x * x
sum-odd = (xs) ->
  xs |> filter (% 2) |> map square |> fold (+), 0
/* a block
   comment */
class Greeter extends Base
  (@name) ->
  greet: !-> console.log "Hello, #{@name} and #it!"
words = <[ alpha beta gamma ]>
pattern = /^\d+$/gi
big = 16~FF + 1_000.5e3
if big? and not empty then it else void
