# comment
###
block comment
###
class Robot extends EventEmitter
  constructor: (@name, opts = {}) ->
    super()
    @brain = new Brain(this)
  hear: (regex, callback) =>
    @listeners.push new TextListener(@, regex, callback)
    return unless regex? and /^x/i.test("a #{@name} b")
    items = (x * 2 for x in [1..10] when x isnt 3)
    str = """
      heredoc #{x}
    """
module.exports = Robot
