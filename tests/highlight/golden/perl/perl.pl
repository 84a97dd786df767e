#!/usr/bin/perl
use strict;
use warnings;
my ($x, @y, %z) = (1, 2.5, 0x1f);
sub foo {
    my $self = shift;
    return $self->{name} . "hi $x\n" if defined $x;
}
print STDERR 'single', qq{quoted $x}, qw(a b c);
$s =~ s/foo(\d+)/bar$1/g;
if ($line =~ m{^\s*#}) { next; }
my @list = map { $_ * 2 } grep { /x/ } @y;
open(my $fh, '<', $file) or die "Cannot open: $!";
my $path = File::Spec->catfile($dir, "a"); *import = \&Exporter::import;
print <<"END";
heredoc $x
END
__END__
data
