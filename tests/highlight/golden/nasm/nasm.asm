; Prints a message.
%define SYS_WRITE 1
section .data
msg:    db "Hello, world!", 10, 0
len     equ $ - msg

section .text
global _start
_start:
        mov     rax, SYS_WRITE      ; write
        mov     rdi, 1
        lea     rsi, [rel msg]
        mov     rdx, len
        syscall
.done:  xor     edi, edi
        mov     eax, 0x3C
        add     byte [rsi+4], 0FFh
        syscall
