c The MPACT conditions of two merged blocks ("o=out/hexmkro" in args): a
c part of 2 x 2 x 1 bricks, its sides cut into topology patches at i = 2,
c and one brick beside it. The face at x = 0 fixed in x under set id 3
c gives its model face with time table 3, beside the node fixed in z with
c table 0; two forces of equal components and different scale factors
c give two sections; one pressure on the top of the first block and on
c the inner face at x = 1 gives the two model faces of the top, then the
c inner element faces one by one; one of the same magnitude on another
c load curve over the top of the second brick its own section. The ABAQUS
c deck of the same mesh follows. Load curve 3 of twelve points takes four
c values on its first time-table line and five on each further line.
mpact
lcd 1 0 0 1 2 ;
lcd 2 0 0 1 3 ;
lcd 3 0 0 1 1 2 4 3 9 4 16 5 25 6 36 7 49 8 64 9 81 10 100 11 121 ;
block 1 2 3; 1 3; 1 2; 0 1 2; 0 2; 0 1
b 1 1 1 1 2 2 dx 1 sid 3 ;
b 1 1 1 1 1 1 dz 1 ;
pr 1 1 2 3 2 2 1 4.0
pr 2 1 1 2 2 2 1 4.0
fc 3 2 2 3 2 2 1 5.0 1 0 0
fc 3 1 2 3 1 2 1 2.0 1 0 0
endpart
block 1 2; 1 2; 1 2; 2 3; 0 2; 0 1
pr 1 1 2 2 2 2 2 4.0
endpart
merge
stp 0.0001
write
abaqus
mof out/blocks.inp
write
end
