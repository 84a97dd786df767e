module Main

import Data.Vect

||| Append two vectors
append : Vect n a -> Vect m a -> Vect (n + m) a
append [] ys = ys
append (x :: xs) ys = x :: append xs ys

{- a block
   comment -}
data Tree : Type -> Type where
  Leaf : Tree a
  Node : Tree a -> a -> Tree a -> Tree a

%default total

main : IO ()
main = do
  let v = append [1, 2] [3]
  putStrLn ("length: " ++ show (length v) ++ ?rest)  -- a hole
  printLn 'c'
