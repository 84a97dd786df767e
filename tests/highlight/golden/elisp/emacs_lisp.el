;;; demo.el --- Example  -*- lexical-binding: t -*-
(require 'cl-lib)
(defcustom demo-width 80
  "Width of \"demo\" output."
  :type 'integer
  :group 'demo)
(defun demo-insert (text &optional count)
  (interactive "sText: ")
  (when (stringp text)
    (dotimes (_ (or count 1))
      (insert (format "%s%c" text ?\n)))
    (mapc #'message (list ?a ?\C-x "x"))))
(provide 'demo)
