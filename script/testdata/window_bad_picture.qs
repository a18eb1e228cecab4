// The button before the broken picture stays loaded with its row.
loaddlg bad.dlg
trace.echo never
