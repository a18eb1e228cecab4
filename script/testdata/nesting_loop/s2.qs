for 1 -> 3 i
{
#shell s2.qs
}
