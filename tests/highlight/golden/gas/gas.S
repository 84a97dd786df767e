# Sum an array of 32-bit integers
#include "config.h"
        .text
        .globl  sum
        .type   sum, @function
sum:                            /* rdi = array, esi = count */
        xorl    %eax, %eax
        testl   %esi, %esi
        jle     2f
1:      addl    (%rdi), %eax    // accumulate
        addq    $4, %rdi
        decl    %esi
        jnz     1b
2:      ret
        .section .rodata
msg:    .asciz  "sum: %d\n"
        .byte   'a', 0x0A, 0b101
