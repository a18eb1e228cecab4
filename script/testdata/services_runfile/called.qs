let ran = yes
trace.vars
