function [out, n] = demo(x, varargin)
% DEMO  A documented function.
%{
A block comment
%}
  if nargin < 1 && ~isempty(varargin)
    error('demo:args', 'It''s missing: %d', numel(varargin));
  end
  A = [1 2; 3 4]';  % transpose, not a string
  s = "double ""quoted"" string";
  out = A .* x' + 1.5e3 ...
        - 2i;
  n = numel(out);
end
