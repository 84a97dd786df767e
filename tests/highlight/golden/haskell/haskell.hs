{-# LANGUAGE ScopedTypeVariables #-}
module Data.Queue (Queue, push, pop') where

import qualified Data.Map.Strict as M
{- a {- nested -} comment -}
-- | A queue of two lists.
data Queue a = Queue [a] [a] deriving (Show, Eq)

push :: a -> Queue a -> Queue a
push x (Queue f b) = Queue f (x : b)

pop' :: Queue a -> Maybe (a, Queue a)
pop' (Queue [] []) = Nothing
pop' q = let n = 0x1F + 1_000 `div` 2 in Just (undefined, q) where _ = 'x' : "tab\there\
  \ gap" ++ ['\n', '\'']
