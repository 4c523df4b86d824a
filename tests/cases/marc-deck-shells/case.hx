c A brick block of material 1 with a plate of 6 x 4 shells of material 2 in
c a MARC deck: the shells numbered first (type 75 before type 7 on the
c ELEMENTS card), the bricks after them; the plate's first column of
c shells is 0.2 thick, the rest 0.1, so the GEOMETRY block holds two
c thickness sets, the second with 20 numbers (16 and " c", then 4). The
c plate's far corner drawn onto its neighbour makes a triangle, written
c with its repeated corner and no warning. The test marc.shells reads
c the deck and the same model's ABAQUS deck back.
marc
mof sh.dat
offset nodes 1000 bricks 500 ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
endpart
block 1 2 3 4 5 6 7; 1 2 3 4 5; 1; 0 1 2 3 4 5 6; 0 1 2 3 4; 3
mate 2
th 1 1 1 7 5 1 0.1
th 1 1 1 2 5 1 0.2
pb 7 5 1 7 5 1 y 3
endpart
merge
stp 0.0001
write
abaqus
mof sh.inp
write
end
