msgbox "unclosed quote 0 t
let a = "" " x"" "
lone CR
lone LF
on x y
{
never closed
