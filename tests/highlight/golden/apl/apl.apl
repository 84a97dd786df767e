⍝ Primes below a limit, and an average
primes←{(2=+⌿0=⍵∘.|⍵)/⍵}⍳
avg←{(+/⍵)÷≢⍵}
data←3 1.5 ¯2 1E3 2J1
avg data
'it''s' ⎕←'text'
]box on
:If 0<≢data
    result←primes 100
:EndIf
label: →0
