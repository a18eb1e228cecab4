mov ax 12
mova ax 10
trace.echo ax
movo ax 3
trace.echo ax
movx ax 1
trace.echo ax
mov bx hello
mov cx 50
mov cx 050
mova cx 3
trace.echo cx
mov cx 3
mova cx 2
mov cx 1
mova cx 2
mov hi changed
trace.echo hi
delete ax
mov ax 1
trace.echo never
