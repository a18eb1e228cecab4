#shell sixth.qs
#shell nodialog.qs
#shell missing.qs
trace.echo the run goes on after each script error
