c The periodic faces of a NEK5000 deck: a quadratic block of 2 x 2 cells
c whose lower i face is the front side of one periodic interface and its
c upper i face the derriere side, the lower and upper j faces those of a
c second interface; each periodic face is P naming the element and face
c it is paired with, a corner element with two periodic faces naming a
c partner of its own on each, the faces the elements share E, the rest W;
c the ABAQUS deck of the same model is written for the test that reads
c the deck back
quadratic
nek5000
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1
bb 1 1 1 1 3 2 1 periodf ;
bb 3 1 1 3 3 2 1 periodd v -2 0 0 ;
bb 1 1 1 3 1 2 2 periodf ;
bb 1 3 1 3 3 2 2 periodd v 0 -2 0 ;
endpart
merge
write
abaqus
mof blocks.inp
write
end
