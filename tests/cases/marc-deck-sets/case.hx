c The named sets of a MARC deck: a node set of the first 24 nodes joined
c ("u") with a list of 20 to 30 that overlaps it holds nodes 1 to 30, each
c once, on a line that breaks after the member that passes 70 characters
c and a second line; the element set of all 25 bricks on one line. The
c test marc.sets reads the deck back beside the ABAQUS deck of the same
c model.
marc
mof sets.dat
block 1 2 3 4 5 6 ; 1 2 3 4 5 6 ; 1 2 ; 0 1 2 3 4 5 ; 0 1 2 3 4 5 ; 0 1
eset 1 1 1 6 6 2 or every
endpart
merge
nset wide = l 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 ;
nset wide u l 20 21 22 23 24 25 26 27 28 29 30 ;
write
abaqus
mof sets.inp
write
end
