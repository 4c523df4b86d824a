c second file
array Second(3) 4 ;
painfo
