;; Scheme: nested #| #| block |# |# comments
(define-module (ice-9 demo))
(define (fact n)
  (if (zero? n) 1 (* n (fact (- n 1)))))
(let loop ((i 0) (acc '()))
  (cond ((< i 3) (loop (+ i 1) (cons #\a acc)))
        (else (display "done\n") #t)))
`(a ,b ,@c) #:key #x1F -2.5e3 1/3 #\space
