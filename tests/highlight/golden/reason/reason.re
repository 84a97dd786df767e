/* A counter component */
type action =
  | Increment
  | Decrement(int);

let reducer = (state, action) =>
  switch (action) {
  | Increment => state + 1
  | Decrement(n) => state - n
  };

module Counter = {
  [@react.component]
  let make = (~initial=0, ()) => {
    let (count, dispatch) = React.useReducer(reducer, initial);
    let label = {j|Count: $count|j};
    <button onClick={_ => dispatch(Increment)}> {React.string(label)} </button>;
  };
};

let id: 'a => 'a = x => x; // identity
let tag = `Red;
let total = List.fold_left((+), 0, [1, 2, 3]) + int_of_float(2.5e1);
