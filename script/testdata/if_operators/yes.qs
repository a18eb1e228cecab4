trace.echo yes x
