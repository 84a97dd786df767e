# comment
package require Tk 8.6
namespace eval ::foo {
    variable count 0
}
proc ::foo::bar {a {b 2} args} {
    global env
    set x [expr {$a + $b * 1.5}]
    if {$x > 10} { puts "big: $x\n" } elseif {$x == 0} { return -code error "zero" }
    foreach item $args { lappend result [string toupper $item] }
    set arr(key) ${x}
    return $result
}
