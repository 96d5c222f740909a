# Writes a WAV file (16-bit mono, 44100 Hz) of a melody of sine tones, with
# nothing but perl-base, which every Debian system has: a small library of
# audio for checking a search on a machine without any audio tools.
#   perl melody.pl FILE VOLUME SECONDS FREQUENCY...
# Each frequency sounds for half a second, in turn, for SECONDS seconds;
# VOLUME is 0 to 1.
use strict;
use warnings;

my ($path, $volume, $seconds, @notes) = @ARGV;
die "usage: perl melody.pl FILE VOLUME SECONDS FREQUENCY...\n" unless @notes;
my $rate = 44100;
my $samples = int($rate * $seconds);
my $pi = 4 * atan2(1, 1);
my $data = '';
for my $i (0 .. $samples - 1) {
    my $time = $i / $rate;
    my $frequency = $notes[int($time * 2) % @notes];
    $data .= pack('s<', int($volume * 32767 * sin(2 * $pi * $frequency * $time)));
}
open(my $out, '>:raw', $path) or die "$path: $!\n";
print $out 'RIFF', pack('V', 36 + length $data), 'WAVE',
    'fmt ', pack('VvvVVvv', 16, 1, 1, $rate, $rate * 2, 2, 16),
    'data', pack('V', length $data), $data;
close $out or die "$path: $!\n";
