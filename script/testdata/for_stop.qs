let n = 0
for 1 -> 3 i
{
add n n i
trace.echo i n
}
trace.echo n
for 3 -> 1 i
{
trace.echo never
}
for 3 -> 1 j negative
{
trace.echo j
stop
trace.echo after stop
}
for 1 -> 1 k
  {  
trace.echo second block only
}
for 1 -> 2 e
{
trace.echo e
mov nosuch 1
trace.echo not reached
}
for 1 -> 1 m
not a brace
trace.echo inside
}
trace.echo after loops
for 1 => 2 z
trace.echo never
