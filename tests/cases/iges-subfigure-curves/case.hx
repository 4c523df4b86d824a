c "iges" of a file whose line (entity 1, level 4) a subfigure places twice,
c at the origin and at (0, 0, 5) scaled by 2, beside a second line (entity
c 9, level 7): the entities become curves 3 and 4 from the first number 3,
c and the second placement the curve reserved after them, 5. "dlv 4" shows
c the two curves of level 4; "cpcd" journals their points.
iges sub.igs 1 3 ;
cdinfo
dlv 4
lacd
curd 13
cpcd 3 ;
curd 14
cpcd 4 ;
curd 15
cpcd 5 ;
end
