addnotify EXEC_INIT w
on EXEC_INIT w
{
trace.echo init
}
addnotify EXEC_LOAD w
on EXEC_LOAD w
{
trace.echo load
}
// Making the window raises EXEC_INIT and EXEC_LOAD, whose scripts clear the
// store: set variables after it.
window.show
let r = 30
// Drawing in twips, then in the other units: the window gets twips.
circle 150 300 r 0
line 0 0 1440 720 65280
#scaleto pixels
circle 10 20 2 4
line 1 2 3 4 0 box
line 1 2 3 4 15 boxfill
#scaleto inches
line 0.5 1 1 2 255
#scaleto characters
circle 1 1 1 1
#scaleto millimeters
line 10 10 20 20 0
#scaleto centimeters
line 1 1 2 2 0
#scaleto points
line 1 2 3 4 0
#scaleto furlongs
line 1 2 3 4 0
picture pic.bmp 15 30
window.print hello  world
clear
window.caption.set My window
window.backcolor.set 16711680
window.show
// The window's own geometry stays in twips whatever the unit.
#scaleto pixels
window.top.set 100
window.left.set 1.5
window.width.set 6000
window.height.set 4000
window.hide
window.hide
window.show
