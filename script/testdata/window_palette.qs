// The sixteen colours of the palette, by circle.
for 0 -> 15 i
{
circle 0 0 15 i
}
// A plain line takes its colour as a number: 255 is red.
line 0 0 15 15 255
line 0 0 15 15 16777215
// With box the colour is a palette index, and 255 is none.
line 0 0 15 15 255 box
trace.echo never
