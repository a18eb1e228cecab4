trace.echo no
