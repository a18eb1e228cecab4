// Copies, counts and the guarded clear.  Registers are set to names before
// those names exist: a word that names a variable stands for its value.
mov cx 668
trace.echo bx
mov cx 670
trace.echo bx
let one = 1
mov cx 668
trace.echo bx
delete one
mov bx a
mov dx first
mov cx 301
mov dx second
mov cx 301
mov dx changed
mov cx 302
trace.vars
mov cx 304
trace.vars
mov bx nobody
mov cx 302
mov bx target
mov dx source
let target = 0
let source = hello
mov cx 303
trace.echo target
mov dx nosuch
mov cx 303
trace.echo target
mov ax 1234
mov cx 666
mov cx 670
trace.echo bx
mov ax 4096
mov cx 666
