// Odd line counts give the last name an empty value; any line break style
// reads; a file that cannot be read changes nothing.
mov cx 666
mov bx odd.txt
mov cx 771
mov bx mixed.txt
mov cx 771
mov bx one.txt
mov cx 778
mov bx nothing-here.txt
mov cx 771
mov bx folder.txt
mov cx 778
