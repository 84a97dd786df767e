# comment
require "json"
module Base64
  extend self
  class Error < Exception; end
  CHARS_STD = "ABC"
  def encode(data : Bytes | String, io : IO) : Int32
    count = 0_i32
    data.each_with_index do |byte, i|
      io << "x#{byte}\n"
      count += 1
    end
    @value = :sym
    return count if count > 0x1F
    raise ArgumentError.new("bad") unless data
  end
  private macro foo(x)
    {{ x.id }}
  end
end
half = total / 2
ratio = (a + b) /2
matched = line =~ /^\s*#/
