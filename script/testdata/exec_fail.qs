// starter fail
#exec nothing-here
trace.echo never
