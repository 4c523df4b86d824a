c Ties that keep nothing apart, and their messages, on two blocks of
c 2 x 2 x 2 bricks sharing the face x = 1: joint 3 is never defined, so
c its nodes at (1, 1, 0) merge after the warning; the revolute joint 2
c ties its nodes 1 and 2, not 1 and 3, so its nodes 1 and 3 at (1, 0, 0)
c merge; the constraint on the set "none", which no node joined, ties
c nothing. All 9 places of the face merge (45 nodes). A constraint with an
c illegal option, last in the file, is an error.
lsdyna keyword
mof ties.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
jd 2 rj ;
mpc none dx ;
block 1 2 3; 1 2 3; 1 2 3; 0 0.5 1; 0 0.5 1; 0 0.5 1
jt 3 1 n 3 3 1 ;
jt 2 1 n 3 1 1 ;
endpart
block 1 2 3; 1 2 3; 1 2 3; 1 1.5 2; 0 0.5 1; 0 0.5 1
jt 3 2 n 1 3 1 ;
jt 2 3 n 1 1 1 ;
endpart
merge
stp 1e-6
jtinfo
mpcinfo
mpc none dw ;
