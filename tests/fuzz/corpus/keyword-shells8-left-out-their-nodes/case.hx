c An 8-node shell beside a 20-node brick, and one whose far edge is drawn
c onto its near one (a line): the keyword deck takes no 8-node shells,
c the EXODUS II file no element of a line; each leaves them out,
c said, with the nodes no other element holds, which both once wrote held
c by no element (the first shell alone, 8 of the keyword deck's 28)
quadrati
block 1 2; 1 2; 1; 0 1; 0 1; 0
endpart
block 1 2; 1 2; 1 2; 5 6; 0 1; 0 1
endpart
block 1 2; 1 2; 1; 8 9; 0 1; 0
pb 1 2 1 2 2 1 y 0
endpart
merge
stp 0.0001
lsdyna
keyword
mof d.k
write
exodusii
mof d.exo
write
end
