loaddlg
trace.echo never
