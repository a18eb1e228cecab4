// Service 667 runs a file (relative: in the program folder) with the
// variables cleared.
let before = 1
mov bx called.qs
mov cx 667
trace.echo before ran
mov bx nothing.qs
mov cx 667
