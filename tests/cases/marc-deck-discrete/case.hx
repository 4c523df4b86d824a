c Point masses, springs and named sets of a 2 x 2 x 2 block in a MARC deck
c (offsets 1000 and 500): "pm" on two nodes of the fixed face z = 0 gives
c MASSES blocks for the three translations (z held, the mass the model's), the mass point of "npm"
c three (a mass given no inertias has none on the rotations, and these
c nodes of bricks alone have no rotations);
c the springs of definitions 1 (linear, 1000) and 2 (dashpot 100, 5): one
c card for ends of freedom 2 with the scale 0.5, one for freedoms 1 and 3,
c six for ends naming none; ends (1, 2) and (1, 3) are incompatible and a
c spring of an undefined definition gets blank fields; each is warned of.
c The node sets' names keep their underscores and are cut to 8 characters
c (the ABAQUS deck written after it, whose names may be 80 long, keeps
c them whole),
c the element set lists its members in the order of its keys, and a set
c whose name holds "$" is not written. The test marc.discrete reads the
c deck and the same model's ABAQUS deck back.
marc
mof disc.dat
offset nodes 1000 bricks 500 ;
spd 1 le 1000
spd 2 dhpt 100 5
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
b 1 1 1 3 3 1 dz 1 ;
nset 1 1 3 3 3 3 or top_face
nset 1 1 1 3 1 3 or boundary_left
eset 1 1 2 3 3 3 or upper
eset 1 1 1 1 1 1 or a$b
endpart
merge
npm 1 5 0 0 2.5 ;
pm 5 2.5 ;
pm 1 1.5 ;
spring 1 n1 1 n2 27 sddn 1 amp 0.5 dy1 dy2 ;
spring 2 n1 2 n2 26 sddn 2 dx1 dz2 ;
spring 3 n1 3 n2 25 sddn 1 ;
spring 4 n1 4 n2 24 sddn 1 dx1 dy1 dx2 dz2 ;
spring 5 pm1 1 n2 9 sddn 3 dx1 dx2 ;
write
abaqus
mof disc.inp
write
end
