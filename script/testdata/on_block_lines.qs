addnotify X t
on X t
{
a
b
c
d
e
}
mov nosuch 1
