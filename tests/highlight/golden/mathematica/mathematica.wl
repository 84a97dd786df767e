(* Fibonacci, memoised (* nested *) *)
fib[0] = 0; fib[1] = 1;
fib[n_Integer /; n > 1] := fib[n] = fib[n - 1] + fib[n - 2]
data = Table[{x, Sin[x]^2}, {x, 0, 2 Pi, 0.1`10}];
rules = {a_ -> a + 1, b__ :> f[b]};
Map[#^2 &, Range[10]] // Total
16^^FF + 1.5*^3 + System`Plus[1, 2]
Module[{s = "text with \"quote\""}, Print[s]; If[True, Null, None]]
