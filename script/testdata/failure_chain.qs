open out.txt output
access first output
#shell inner.qs
trace.echo main after
