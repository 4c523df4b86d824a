c a beam holds ten stations: an eleventh is refused
bsd 1 bna1
spcsd 1 area 1 ;
spcsd 2 area 2 ;
spcsd 3 area 3 ;
spcsd 4 area 4 ;
spcsd 5 area 5 ;
spcsd 6 area 6 ;
spcsd 7 area 7 ;
spcsd 8 area 8 ;
spcsd 9 area 9 ;
spcsd 10 area 10 ;
spcsd 11 area 11 ;
; ;
