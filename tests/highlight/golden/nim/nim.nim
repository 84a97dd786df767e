import std/[strutils, tables], os

## A doc comment.
type
  Point* = object
    x, y: float64

#[ A block
   comment ]#
proc `+`*(a, b: Point): Point {.inline.} =
  result = Point(x: a.x + b.x, y: a.y + b.y)

proc greet(name: string = "wörld"): string =
  let raw = r"C:\path"
  let multi = """multi
line"""
  if name.len > 0 and not name.startsWith('x'):
    return fmt"Hello, {name}!\n" & $0x1F'i32
  discard multi

echo greet() # comment
