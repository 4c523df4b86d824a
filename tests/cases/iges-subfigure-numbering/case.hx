c An IGES file whose NURBS patch (entity 1, z = 0) a subfigure places twice,
c at (0, 0, 0) and at (0, 0, 5), beside a second patch (entity 9, x from 3
c to 4): its NURBS table holds the two entities, then the second placement.
c "iges" numbers the entities' surfaces from 10 (10 and 11) and the second
c placement at the number reserved after them, 12, though surface 30 is
c defined; "nurbsd" over the three entries makes one surface an entry, 20
c to 22. A block between surfaces 10 and 12 gets its bottom nodes at z = 0
c and its top nodes at z = 5.
sd 30 plan 0 0 0 0 0 1
iges sub.igs 10 1 ;
nurbsd 1 3 20 ;
sdinfo
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3; 1 3; 1 3; 0 1; 0 1; 1 4
sf 1 1 1 2 2 1 sd 10
sf 1 1 2 2 2 2 sd 12
endpart
merge
lsdyna keyword
write
end
