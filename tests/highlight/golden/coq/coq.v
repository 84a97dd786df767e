(* Addition is commutative (* a nested comment *) *)
Require Import Arith.
From Coq Require Import Lia.

Fixpoint add (n m : nat) : nat :=
  match n with
  | O => m
  | S p => S (add p m)
  end.

Theorem add_comm : forall n m : nat, add n m = add m n.
Proof.
  intros n m. induction n as [| p IH]; simpl.
  - rewrite <- plus_n_O. reflexivity.
  - rewrite IH. lia.
Qed.

Definition greeting := "it's ""quoted""".
Check (fun x : nat => x + 1) 41.
