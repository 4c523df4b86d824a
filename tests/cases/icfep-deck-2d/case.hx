c A flat mesh as a 2D ICFEP deck: every node in z = 0, so two coordinates a
c node line (ndigits 9: 16 columns), the 8-node faces as plane solids, one
c of them collapsed (corners 3 and 4 merged) warned of and left out, its
c number used, with the nodes that no other element holds (said); the
c 3-node beams as line elements grouped by their type,
c 2 before 4, with the beam's nodes 1 and 3 first and its middle node in
c the fifth slot. The header counts the element lines written. (The
c beams' materials take their types after the beams made them.)
icfep
mof flat.dat
ndigits 9
icfepmat 1 0
block 1 2 3; 1 2; 1; 0 1 2; 0 1; 0
endpart
block 1 2; 1 2; 1; 3 4; 0 1; 0
pb 2 2 1 2 2 1 xyz 3 1 0
endpart
merge
stp 0.0001
bm n1 1 n2 11 nbms 1 mate 2 ;
bm n1 3 n2 13 nbms 1 mate 3 ;
icfepmat 2 4
icfepmat 3 2
write
end
