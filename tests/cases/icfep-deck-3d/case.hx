c A 3D ICFEP deck: a 20-node brick of material 1 (type 0) written with its
c corners and mid-side nodes in the deck's order, a brick of material 2
c whose type is 3 warned of as an invalid 3D solid and still written, an
c 8-node shell block of material 3 (type 5) in the second shell pass and
c one of material 4 (type 7) warned of and written as type 3 in the first;
c the node lines with three coordinates of 14 columns (ndigits 7).
icfep
mof solid.dat
icfepmat 1 0
icfepmat 2 3
icfepmat 3 5
icfepmat 4 7
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
mate 2
endpart
block 1 2; 1 2; 1; 0 1; 2 3; 0
mate 3
endpart
block 1 2; 1 2; 1; 2 3; 2 3; 0
mate 4
endpart
merge
write
end
