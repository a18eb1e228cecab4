#shell s2.qs
trace.echo after [the chain]
