# comment
#= block
comment =#
module Foo
using LinearAlgebra
export bar
struct Point{T<:Real}
    x::T
end
function bar(p::Point, n::Int=3; kw...)
    s = "value: $(p.x) and $n\n"
    v = [1, 2.5e3, 0x1f, 1im]
    for i in 1:n
        println(s, 'c', :sym)
    end
    @assert n > 0 "positive"
    return v' * 2
end
f(x) = x^2 + sqrt(x)
end
