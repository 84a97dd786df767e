;;; Common Lisp
(in-package :demo)
#| block #| nested |# |#
(defvar *counter* 0)
(defun add (a &optional (b 1) &key c)
  "Adds."
  (declare (ignore c))
  (let ((sum (+ a b)))
    (format t "~a~%" sum)
    (mapcar #'1+ '(1 2 3))
    (values sum nil t #\Space #x1F 1.5d0)))
