c The periodic faces of a KIVA-4 grid file on the faces of a transition: a
c part of 4 x 4 x 4 cells whose low i face is a 2 by 2 face transition
c ("trbb") to a master twice as fine, its low and high j faces the two
c sides of a periodic interface, the master's those of a second. Each face
c of the transition's cells on the planes y = 0 and y = 4 carries the
c flag of its side (50 in front, 60 behind) as the part's own cells there
c do (the test kiva4.kiva4-grid-periodic-transition reads the file against
c the ABAQUS deck of the same model; the test trbb.kiva4-periodic-bricks
c checks the bricks of its LS-DYNA deck).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
kiva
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
lsdyna keyword
mof trans.k
write
end
