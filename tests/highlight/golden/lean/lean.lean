import Mathlib.Data.Nat.Basic

/-- The sum of the first `n` odd numbers. -/
def oddSum : Nat → Nat
  | 0 => 0
  | n + 1 => oddSum n + (2 * n + 1)

/- a block comment /- nested -/ -/
@[simp]
theorem oddSum_eq (n : Nat) : oddSum n = n ^ 2 := by
  induction n with
  | zero => rfl
  | succ k ih => simp [oddSum, ih]; ring

structure Point where
  x : Float := 0.5
  y : Float
deriving Repr

#eval oddSum 10  -- 100
example : ∀ a b : Nat, a + b = b + a := fun a b => Nat.add_comm a b
def greet (name : String) : String := s!"Hello, {name}! 'c'"
