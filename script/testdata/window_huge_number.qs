circle 1e39 0 1 1
trace.echo never
