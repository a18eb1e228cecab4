sort a b
trace.echo never
