c The curves of an IGES file made into 3D curves by "igc": a line that its
c transformation entity lifts to z = 5, moved by 1 in x; a quarter arc
c turned about z; a NURBS curve; and "igc" of the line and the arc again
c on one curve (the arc appended in its own order after the gap down
c from z = 5). "cdinfo" lists them and "cpcd"
c journals the points of each as "lp3". "igescd" makes curves 5 to 8 of
c the four entries. "dlv 3" shows the curves made from the line alone (its
c level 3): 1 and 5, not 4. The curves saved by "saveiges" and registered
c by "useiges" give curve 21 the NURBS curve's points from the cache file;
c curve 23, moved by 10 in x, is evaluated again: the cached points were
c saved at another placement.
igesfile part.igs
getol 100
curd 1
igc 1 mx 1 ;
curd 2
igc 2 rz 90 ;
curd 3
igc 3 ;
curd 4
igc 1 ;
igc 2 ;
igescd 1 4 5 ;
cdinfo
dlv 3
lacd
saveiges crv.bin
useiges crv.bin
curd 21
igc 3 ;
curd 23
igc 3 mx 10 ;
curd 11
cpcd 1 ;
curd 12
cpcd 2 ;
curd 13
cpcd 3 ;
curd 14
cpcd 4 ;
curd 22
cpcd 21 ;
curd 24
cpcd 23 ;
end
