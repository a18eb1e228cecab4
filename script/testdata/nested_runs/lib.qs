trace.echo lib start
trace.vars
@second:
trace.echo second entry
let fromlib = yes
