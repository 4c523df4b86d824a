c The constraint and contact sections of an ALE3D deck: a symmetry plane
c in a general direction (its normal written; the one along z holds its
c nodes by their codes and writes nothing), a stonewall with its nodes
c numbered from 1 and one without nodes (its first card alone), a nodal
c constraint set of x and z (code 6), one of ten nodes (its cards end with
c an empty line) and one whose nodes merge into one (warned of and left
c out), the initial velocities of every node (the x component of the
c nodes fixed in x 0; the upper part's nodes moving with it),
c two sliding interfaces (type 1 with its parameters; type 5, which the
c deck has no form for, as type 3 without them, warned of) with their
c faces by side, an interface of a type above 11 warned of and left out, the base accelerations and angular velocities given, and
c a detonation point. The control cards count the cards written. The same
c mesh's ABAQUS deck follows; the test ale3d.ale3d-deck-constraints reads
c both back.
ale3d
lcd 1 0 0 1 1 ;
plane 1 0 0 0 1 1 0 0.01 symm ;
plane 2 0 0 0 0 0 1 0.01 symm ;
plane 3 2 0 0 -1 0 0 0.01 ston ;
plane 4 0 0 3 0 0 -1 0.01 ston ;
detp 1 point 0.5 0.5 0.5 ;
jd 1 dx dz ;
jd 2 dy ;
jd 3 dy ;
sid 1 sl fric 0.2 ;
sid 2 dni ;
sid 3 inter ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
ve 1 1 1 2 2 2 1.0 2.0 3.0
b 1 1 1 1 2 2 dx 1 ;
sw 2 1 1 2 2 2 3
jt 1 1 n 2 2 2 ;
jt 1 2 n 2 2 1 ;
jt 3 1 n 1 1 1 ;
jt 3 2 n 1 1 2 ;
jt 3 3 n 1 2 1 ;
jt 3 4 n 1 2 2 ;
jt 3 5 n 2 1 1 ;
si 1 1 2 2 2 2 1 s ;
si 1 1 1 2 2 1 2 s ;
endpart
velo 0 0 -1
block 1 2; 1 2; 1 2; 0 1; 0 1; 1.5 2.5
jt 2 1 n 1 1 1 ;
jt 3 6 n 1 1 1 ;
jt 3 7 n 1 1 2 ;
jt 3 8 n 1 2 1 ;
jt 3 9 n 1 2 2 ;
jt 3 10 n 2 1 1 ;
si 1 1 1 2 2 1 1 m ;
si 1 1 2 2 2 2 3 s ;
endpart
merge
dynaopts
grav 0 0 -9.81 1
xvel 3 1
write
abaqus
mof blocks.inp
write
end
