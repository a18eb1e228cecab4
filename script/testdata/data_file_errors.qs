addnotify F one
on F one
{
open nosuch.txt input
}
addnotify F two
on F two
{
open list.txt input
access x output
}
addnotify F three
on F three
{
open list.txt input
access a input
access a input
}
addnotify F four
on F four
{
open nosuchfolder/x.txt output
}
open list.txt output
access only output
close x
trace.raise F
