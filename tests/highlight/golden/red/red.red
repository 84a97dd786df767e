Red [
    Title: "Greeter"
    Needs: 'View
]

; A function with a refinement
greet: func [name [string!] /loud "Shout it" /local msg] [
    msg: rejoin ["Hello, " name #"!"]
    either loud [print uppercase msg] [print msg]
]
greet/loud "world"
point: 10x20  color: 255.128.0  price: $12.50  when: 1-Jan-2024  at: 12:30:00
file: %data/input.txt  site: http://red-lang.org  tag: #issue
text: {multi
line {nested} string}
if none? :greet [probe 'missing]
