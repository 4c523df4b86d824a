c The periodic pairs of a KIVA-4 grid file: the lower i face of a row of
c two bricks is the front side of a periodic interface, the upper i face
c its derriere side mapped onto it; each node of the one is paired with
c the node of the other at its place (the lines after the reserved 0 and
c the count of pairs).
kiva
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
bb 1 1 1 1 2 2 1 periodf ;
bb 3 1 1 3 2 2 1 periodd v -2 0 0 ;
endpart
merge
write
end
