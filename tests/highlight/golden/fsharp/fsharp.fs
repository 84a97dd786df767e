module Demo.Shapes
open System
/// A documented type.
type Shape =
    | Circle of radius: float
    | Rect of w: float * h: float
    member this.Area = match this with Circle r -> Math.PI * r * r | Rect (w, h) -> w * h
(* block (* nested *) comment *)
let ``first of`` (xs: 'T list) : 'T option = List.tryHead xs
let sep = ','
[<EntryPoint>]
let main argv =
    let xs = [| 1; 2; 0x1F; 10L |] |> Array.map (fun x -> x + 1)
    printfn "%d items %s" xs.Length @"C:\path" // comment
    let s = $"""{xs.Length} "quoted" """
    0
