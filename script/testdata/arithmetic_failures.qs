// Each row fails in its own way; the raise goes on with the next row,
// and the script that raised the event fails at its next line.
addnotify CALC one
on CALC one
{
add x 1 abc
}
addnotify CALC two
on CALC two
{
div x 1 0
}
addnotify CALC three
on CALC three
{
add x 2147483647 1
}
addnotify CALC four
on CALC four
{
validatevar ax integer
mov ax 40000
validatevar ax integer
}
addnotify CALC five
on CALC five
{
if x && 1 then none.qs
}
trace.raise CALC
trace.echo never
