c Two blocks of 2 x 2 x 2 bricks merged along the face x = 1, its nine
c places failure nodes of strain 0.5 in both blocks. A corner of the face
c is met by two bricks, an edge's middle by four and the centre by eight:
c the first brick keeps the merged node and every other takes a new one
c (4 + 12 + 7 = 23 new nodes, 46 to 68, after the 45 merged nodes). Each
c brick names its own node at every place of the face, and each parent is
c tied with its copies at the failure strain, the sets of solids.
lsdyna keyword
mof sol.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 0.5 1; 0 0.5 1; 0 0.5 1
fn 3 1 1 3 3 3 0.5
endpart
block 1 2 3; 1 2 3; 1 2 3; 1 1.5 2; 0 0.5 1; 0 0.5 1
fn 1 1 1 1 3 3 0.5
endpart
merge
stp 1e-6
write
end
