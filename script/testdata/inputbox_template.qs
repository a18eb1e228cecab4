// template
// editor before <{inputbox x y z}> after
// select 7 18
inputbox "Name?" Template v
trace.echo never
