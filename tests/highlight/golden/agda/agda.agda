module Nat where

open import Relation.Binary.PropositionalEquality using (_≡_; refl)

{-# BUILTIN NATURAL ℕ #-}

-- Natural numbers
data ℕ : Set where
  zero : ℕ
  suc  : ℕ → ℕ

_+_ : ℕ → ℕ → ℕ
zero  + n = n
suc m + n = suc (m + n)

{- the identity,
   with a hole -}
+-identity : ∀ (n : ℕ) → n + zero ≡ n
+-identity zero = refl
+-identity (suc n) = {! !}

record Pair (A B : Set) : Set where
  field
    fst : A
    snd : B
