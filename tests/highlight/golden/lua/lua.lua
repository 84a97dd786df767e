-- comment
--[[ block
comment ]]
local M = {}
function M.foo(a, b, ...)
  local s = "str\n" .. 'x' .. [[long
string]]
  if a == nil and not b then return 0x1F, 3.14e2 end
  for i = 1, #t do print(i) end
  local f = function(x) return x:upper() end
  setmetatable(M, {__index = table})
end
return M
