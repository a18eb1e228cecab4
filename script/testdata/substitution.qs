// cell hi Cell text
// answer inputbox name
let name = World
msgbox name 0 title
msgbox hi 0 HI
msgbox data 0 LParam
let greeting = Hello name
trace.echo greeting missing
inputbox "Which?" "" ref
msgbox ref 0 once
let x = 5
add y x 1
trace.echo x y
