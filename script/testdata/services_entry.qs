// Service numbers are texts: only the exact text selects a service, and
// the value passed must equal cx after the move.
mov dx 7
mov cx 669
trace.echo bx
mov dx 8
mov cx 0669
trace.echo bx
mov cx 669.0
trace.echo bx
mov cx 050
mov cx 50.0
mov cx 55
trace.echo cx
mov cx 669
mova cx 668
trace.echo cx bx
mov cx 1
mova cx 669
trace.echo cx bx
mov cx 3
mova cx 2
trace.echo cx
delete bx
mov cx 669
trace.echo bx
