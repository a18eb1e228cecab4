for 1 -> 2 i
{
trace.echo never
