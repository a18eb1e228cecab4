// answer msgbox 6
// answer inputbox Kim
// answer open /tmp/picked.htm
// editor keep this
// select 0 4
let t = Title
msgbox "Pick one" 36 t
inputbox "Your name?" t who
trace.echo who
opendlg "HTML|*.htm|" htm t chosen
savedlg "All|*.*|" "" "Save as" saved
trace.echo chosen saved
inputbox "Empty?" t who2
trace.echo never
