circle 1 2 3
trace.echo never
