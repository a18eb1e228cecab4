addnotify TN_SAVECODE third
on TN_SAVECODE third
{
trace.echo third runs
}
