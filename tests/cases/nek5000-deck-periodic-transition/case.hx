c The periodic faces of a NEK5000 deck on the faces of a transition: a
c quadratic part of 4 x 4 x 4 cells whose low i face is a 2 by 2 face
c transition ("trbb") to a master twice as fine, its low and high j faces
c the two sides of a periodic interface, the master's those of a second.
c Every element face on the planes y = 0 and y = 4, those of the
c transition's elements among them, is P and names the face it is paired
c with, which names it back (the test nekton.nek5000-deck-periodic-transition
c reads the deck against the ABAQUS deck of the same model, whose bricks
c the test trbb.nek5000-periodic-quadratic checks).
quadratic
nek5000
block 1 3;1 9;1 9;0 1;0 4;0 4;
bb 2 1 1 2 2 2 1;
bb 1 1 1 2 1 2 3 periodf ;
bb 1 2 1 2 2 2 3 periodd v 0 -4 0 ;
endpart
block 1 5;1 5;1 5;1 5;0 4;0 4;
trbb 1 1 1 1 2 2 1;
bb 1 1 1 2 1 2 2 periodf ;
bb 1 2 1 2 2 2 2 periodd v 0 -4 0 ;
endpart
merge
stp 0.001
write
abaqus
mof blocks.inp
write
end
