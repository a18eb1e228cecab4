open list.txt output
access alpha output
access "two words" output
close x
open list.txt append
access third append
open list.txt input
trace.files
access l1 input
access l2 input
access l3 input
trace.echo l1 l2 l3
access l1 Output
open lf.txt input
access a input
access b input
access c input
trace.echo a b c
close x
open list.txt Input
access line input
trace.echo never
