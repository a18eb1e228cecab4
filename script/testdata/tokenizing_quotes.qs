// Words, quotes, comments and the lines the interpreter skips.
msgbox "Hello" 0 "Two pieces"
let a = x  y
trace.echo a
msgbox "a"b" 0 ""
 msgbox indented 0 t
Msgbox capital 0 t
//comment-like word
unknownword a b c
let q = "quoted value" tail
trace.echo q
msgbox "never closed 0 t
trace.echo unreachable
