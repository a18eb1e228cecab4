// answer inputbox typed answer
// answer inputbox
// answer msgbox 6
// Boxes: the answer, or "" for Cancel, and the button pressed in bx.
mov eax "Your name?"
mov ebx Title
mov ecx default
mov cx 69
trace.echo bx
mov cx 69
trace.echo bx
mov eax Sure?
mov ebx 36
mov ecx Question
mov cx 70
trace.echo bx
mov ebx notanumber
mov cx 70
trace.echo bx
mov ax 19970
mov bx 31415
mov eax 27183
mov cx 888
mov eax 27182
mov cx 888
