#lang racket/base
(require racket/string)
(provide greet)
#| nested #| comment |# |#
(define (greet name #:loud? [loud? #f])
  (define msg (string-append "Hi, " name))
  (for/list ([c (in-string msg)]) (if loud? (char-upcase c) c)))
(struct point (x y))
(regexp-match #px"\\d+" "a12") '(a b) #\λ 3.14
