#!/usr/bin/env raku
use v6.d;
use JSON::Fast;

#`( an embedded
    comment )
unit class Point::Cartesian does Comparable;

has Int $.x is rw = 0;
has @!history;

=begin pod
=head1 Point
A point in the plane.
=end pod

multi method distance(Point::Cartesian $other --> Num) {
    my $dx = $!x - $other.x;
    say "Moving from $.x to {$dx * 2}\n";
    return sqrt($dx ** 2 + 1_000.5e-1);
}

sub greet(Str :$name = 'world') is export {
    my %seen = a => 1, b => 2;
    for <alpha beta> -> $w { %seen{$w}++ if $w ~~ /^ a \w+ $/ }
    my $text = q:to/END/;
        Hello, $name
        END
    $text.say;
}
my $q = q{a {b {c}} " d}; #`{ a {b} " } say $q;
