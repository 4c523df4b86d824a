c In a command file the warnings of "vd" let the file go on: a volume of
c revolution of a 2D curve not yet defined and a volume near a surface not
c yet defined are kept; an error ends the file (its last line)
vd 1 cr 0 0 0 0 0 1 3
vd 2 nsd 4 0.5
vd 3 sp 0 0 0 1
vd 4 el 0 0 0 1 1 1 xsca 0 ;
