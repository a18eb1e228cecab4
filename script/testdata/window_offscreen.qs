// A position past what any screen can show fails, as a huge number does.
line 0 0 1e12 0 0
trace.echo never
