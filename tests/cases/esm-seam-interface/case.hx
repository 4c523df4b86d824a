c An "esm" over the top face of a square ring, given as two faces joined
c with "&", whose ends meet at a same-part interface (the planes i = 1 and
c i = 9, one place): the seam node at the interface moves with both its
c copies, from the neighbours on the two sides; as at the seam between the
c two faces (i = 5), and in the face form of "relax" too (a second ring
c above the first).
lsdyna keyword
mof ring.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 4 5 6 7 8 9;1 2 3;1 2;0 1 2 3 4 5 6 7 8;0 1 2;0 1
pb 1 1 1 1 1 2 xy 1 0
pb 1 2 1 1 2 2 xy 1.5 0
pb 1 3 1 1 3 2 xy 2 0
pb 2 1 1 2 1 2 xy 1 1
pb 2 2 1 2 2 2 xy 1.5 1.5
pb 2 3 1 2 3 2 xy 2 2
pb 3 1 1 3 1 2 xy 0 1
pb 3 2 1 3 2 2 xy 0 1.5
pb 3 3 1 3 3 2 xy 0 2
pb 4 1 1 4 1 2 xy -1 1
pb 4 2 1 4 2 2 xy -1.5 1.5
pb 4 3 1 4 3 2 xy -2 2
pb 5 1 1 5 1 2 xy -1 0
pb 5 2 1 5 2 2 xy -1.5 0
pb 5 3 1 5 3 2 xy -2 0
pb 6 1 1 6 1 2 xy -1 -1
pb 6 2 1 6 2 2 xy -1.5 -1.5
pb 6 3 1 6 3 2 xy -2 -2
pb 7 1 1 7 1 2 xy 0 -1
pb 7 2 1 7 2 2 xy 0 -1.5
pb 7 3 1 7 3 2 xy 0 -2
pb 8 1 1 8 1 2 xy 1 -1
pb 8 2 1 8 2 2 xy 1.5 -1.5
pb 8 3 1 8 3 2 xy 2 -2
pb 9 1 1 9 1 2 xy 1 0
pb 9 2 1 9 2 2 xy 1.5 0
pb 9 3 1 9 3 2 xy 2 0
pb 1 2 2 1 2 2 y 0.3
pb 9 2 2 9 2 2 y 0.3
bb 1 1 1 1 3 2 1 ;
bb 9 1 1 9 3 2 1 ;
esm 1 1 2 5 3 2 & 5 1 2 9 3 2 20 0 1 0 0
endpart
block 1 2 3 4 5 6 7 8 9;1 2 3;1 2;0 1 2 3 4 5 6 7 8;0 1 2;2 3
pb 1 1 1 1 1 2 xy 1 0
pb 1 2 1 1 2 2 xy 1.5 0
pb 1 3 1 1 3 2 xy 2 0
pb 2 1 1 2 1 2 xy 1 1
pb 2 2 1 2 2 2 xy 1.5 1.5
pb 2 3 1 2 3 2 xy 2 2
pb 3 1 1 3 1 2 xy 0 1
pb 3 2 1 3 2 2 xy 0 1.5
pb 3 3 1 3 3 2 xy 0 2
pb 4 1 1 4 1 2 xy -1 1
pb 4 2 1 4 2 2 xy -1.5 1.5
pb 4 3 1 4 3 2 xy -2 2
pb 5 1 1 5 1 2 xy -1 0
pb 5 2 1 5 2 2 xy -1.5 0
pb 5 3 1 5 3 2 xy -2 0
pb 6 1 1 6 1 2 xy -1 -1
pb 6 2 1 6 2 2 xy -1.5 -1.5
pb 6 3 1 6 3 2 xy -2 -2
pb 7 1 1 7 1 2 xy 0 -1
pb 7 2 1 7 2 2 xy 0 -1.5
pb 7 3 1 7 3 2 xy 0 -2
pb 8 1 1 8 1 2 xy 1 -1
pb 8 2 1 8 2 2 xy 1.5 -1.5
pb 8 3 1 8 3 2 xy 2 -2
pb 9 1 1 9 1 2 xy 1 0
pb 9 2 1 9 2 2 xy 1.5 0
pb 9 3 1 9 3 2 xy 2 0
pb 1 2 2 1 2 2 y 0.3
pb 9 2 2 9 2 2 y 0.3
bb 1 1 1 1 3 2 2 ;
bb 9 1 1 9 3 2 2 ;
relax 1 1 2 5 3 2 & 5 1 2 9 3 2 20 0 1
endpart
merge
write
end
