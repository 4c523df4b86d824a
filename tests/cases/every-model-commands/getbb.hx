c A part data file and "getbb" through a path of 140 characters: the file
c is found, and holds no interface (the part commands of interfaces are
c not built), which abandons this file.
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
savepart dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd/dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd/part-of-the-case.prt
endpart
getbb dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd/dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd/part-of-the-case.prt 1 5
