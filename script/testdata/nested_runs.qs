let before = 1
#shell lib.qs
trace.echo before fromlib
let before = 2
stripfile t lib.qs@second
#shell t
trace.echo before
#shell lib.qs@nolabel
let still = here
#shell nosuchfile.qs
trace.echo still
