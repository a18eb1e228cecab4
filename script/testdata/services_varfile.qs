// Saving the store and loading it back: 778 sets what exists and creates
// the rest, 771 appends a second copy of everything.  Relative paths of 770
// and 771 are in the program folder.
let name = page.htm
let empty = x
mov empty ""
mov bx vars.txt
mov cx 777
trace.file vars.txt
mov bx copy.txt
mov cx 770
trace.file copy.txt
let name = other
delete empty
let extra = 1
mov bx vars.txt
mov cx 778
trace.vars
mov bx vars.txt
mov cx 771
mov cx 670
trace.echo bx
mov bx sub/copy.txt
mov cx 770
trace.file sub/copy.txt
mov bx missing/vars.txt
mov cx 777
trace.file missing/vars.txt
