addnotify TN_SAVECODE first
addnotify tn_savecode second
addnotify TN_SAVECODE fourth
on TN_SAVECODE first
{
trace.echo first runs
removenotify TN_SAVECODE second
#shell addthird.qs
}
on tn_savecode SECOND
{
trace.echo second runs
}
on TN_SAVECODE Fourth
{
trace.echo fourth runs
}
addnotify BTN_CLICK 1
addnotify BTN_CLICK 2
on BTN_CLICK 1
{
trace.echo button 1
}
on BTN_CLICK 2
{
trace.echo button 2
}
trace.table
let mine = kept
trace.raise tn_savecode
trace.echo mine
trace.raise TN_SAVECODE
trace.control BTN_CLICK 2
trace.raise NOBODY_LISTENS
on TN_NONE x
{
trace.echo never
}
trace.echo not reached
