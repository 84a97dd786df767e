# comment
require 'set'
module Foo
  class Bar < Base
    attr_reader :name, :age
    CONST = 42
    def initialize(name, age = 1.5, *args, **opts, &blk)
      @name = "hi #{name.upcase} \n"
      @@count ||= 0
      $global = %w[a b c]
      x = :sym
      y = { key: 'v', "k" => nil }
      return unless block_given?
      arr.each do |i| puts i end
      /re[a-z]+/i =~ name
    end
    def self.create = new
  end
end
=begin
doc
=end
s = <<~EOS
  heredoc #{x}
EOS
