Print "Hi" and a newline
++++++++[>+++++++++<-]>.  H (72)
+++++++++++++++++++++++++++++++++. i
[-]++++++++++. newline
,[.,] echo the input
