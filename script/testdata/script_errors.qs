addnotify R one
on R one
{
let x =
}
addnotify R two
on R two
{
if a = b then
}
addnotify R three
on R three
{
validatevar x
}
addnotify R four
on R four
{
delete nothing
}
addnotify R five
on R five
{
validatevar nothing number
}
addnotify R six
on R six
{
let p = 50
validatevar p percent
}
addnotify R seven
on R seven
{
let p = 50%
validatevar p percent
validatevar p string
trace.echo p
validatevar p kilos
}
addnotify R eight
on R eight
{
stripfile f C:\dir\file.htm
stripfile g /home/a/b.txt
trace.echo f g
addnotify
}
trace.raise R
trace.echo main goes on
