for 1 -> 3 i
{
add n n i
}
on TN_LOAD task
  {  
msgbox hi 0 "t"
}
