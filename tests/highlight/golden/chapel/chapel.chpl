/* Parallel sum of squares */
module Squares {
  use Time;
  config const n = 1_000;

  record Point { var x, y: real; }

  proc square(x: int): int {
    return x * x;
  }

  proc main() {
    var total: int = 0;
    forall i in 1..n with (+ reduce total) do
      total += square(i);
    coforall loc in Locales do on loc {
      writeln("hello from ", here.id, 'ok');  // one line per locale
    }
    writeln(total, 2.5e3, 0x1F, true);
  }
}
/* outer /* inner */ still """ comment */
