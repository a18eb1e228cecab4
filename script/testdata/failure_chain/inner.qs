trace.echo inner before
open nosuch.txt input
trace.echo inner after
