(ns demo.core
  (:require [clojure.string :as str]))

;; A comment
(defn greet
  "Says hello."
  [^String name & {:keys [loud]}]
  (let [msg (str "Hello, " name \! #"\d+")]
    (if loud (str/upper-case msg) msg)))

(def counter (atom 0))
(swap! counter inc)
@counter #{1 2} #(+ % 1) 'sym ::local 1.5M 22/7 0xFF nil
