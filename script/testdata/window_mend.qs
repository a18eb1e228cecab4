loaddlg two.dlg
// The click script's store is cleared, and its counters with it, while the
// window still holds buttons 1 and 2: the new ones take 3 and 4.
on BTN_CLICK 1
{
loaddlg two.dlg
trace.echo loaded again
}
trace.control BTN_CLICK 1
trace.control BTN_CLICK 1
