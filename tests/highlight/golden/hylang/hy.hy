;; Greeting with keyword arguments
(import os sys)
(require hyrule [->])

(defn greet [name [greeting "Hello"]]
  "Return a greeting."
  (setv message (.format "{}, {}!" greeting name))
  (when (and name (not (= name "")))
    (print message :file sys.stderr))
  message)

(defclass Point [object]
  (defn __init__ [self x y]
    (setv self.x x self.y y)))

(let [xs [1 2.5 -3 0xFF]
      d {:a 1 "b" None}]
  (lfor x xs :if (> x 0) (* x 2)))
(print f"done {True}" #[[raw "string"]])
