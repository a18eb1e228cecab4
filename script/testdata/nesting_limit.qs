#shell self.qs
trace.echo never
