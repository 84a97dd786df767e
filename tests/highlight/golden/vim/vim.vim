" Legacy comment
let g:loaded_demo = 1
set nocompatible tabstop=4 backspace=indent,eol,start  " options, then a comment
set t_Co=256 cpo&vim | let s:x = "a\"b"  " a string, then a comment
fun s:check(cmd)
endfun
function! s:Greet(name) abort
  if a:name =~# '^\s*$' || &filetype ==# 'vim'
    echo "Hello, " . a:name . "\n"
  endif
  return len(a:name) + 0x1F
endfunction
nnoremap <silent> <Leader>g :call <SID>Greet('x')<CR>
autocmd BufRead *.txt setlocal wrap

vim9script
# Vim9 comment
def Complete(findstart: bool, base: string): list<string>
  var items: list<string> = ['it''s', "two"]
  return items->filter((_, v) => v =~ base)
enddef
