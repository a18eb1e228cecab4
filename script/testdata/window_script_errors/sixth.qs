line 0 0 1 1 2 square
trace.echo never
