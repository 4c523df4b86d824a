c the third line is wrong
painfo
array a(x) 1 ;
painfo
