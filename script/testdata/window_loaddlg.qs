// Two buttons give the rows (BTN_CLICK, 1) and (BTN_CLICK, 2).
loaddlg two.dlg
trace.table
// Closed and loaded again with no clear between: the counters go on.
window.hide
loaddlg two.dlg
on BTN_CLICK 2
{
trace.echo only button 2
}
trace.control BTN_CLICK 2
// The window moves in twips; the dialog file's positions are in its unit.
#scaleto pixels
window.top.set 100
loaddlg top100.dlg
