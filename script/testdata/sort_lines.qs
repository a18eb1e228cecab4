// editor b\r\nA\r\nc\r\n
// select 0 9
// cell hi z\r\ny\r\nx
selsort
selsort backwards
sort hi unused
sort hi unused backwards
selsort sideways
trace.echo never
