(* OCaml (* nested *) comment *)
open Printf
type shape = Circle of float | Rect of { w : float; h : float }
let rec area = function
  | Circle r -> 3.14159 *. r *. r
  | Rect { w; h } -> w *. h
let () =
  let xs = [ 1; 2; 0x1F; 1_000 ] in
  List.iter (fun x -> printf "%d\n" x) xs;
  print_string {|raw "quoted"|} ; ignore (`Poly 'c', true, '\n', 5 land 3)
module M : sig val f : int -> int end = struct let f x = x end
