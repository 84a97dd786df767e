#lang racket/base
(require racket/string)
(provide greet)
#| nested #| comment |# |#
(define (greet name #:loud? [loud? #f])
  (define msg (string-append "Hi, " name))
  (for/list ([c (in-string msg)]) (if loud? (char-upcase c) c)))
(struct point (x y))
(regexp-match #px"\\d+" "a12") '(a b) #\λ 3.14
(define numbers (list #e1/2 #x1F #b0.1 #o777.777 #d1.2 #i5 +inf.0 -nan.0 6.02e+23))
