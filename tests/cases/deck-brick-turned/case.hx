c The top face of a block projected onto a plane that crosses its bottom
c face: the bricks beyond the crossing are inside out. The deck writes them
c turned (nodes 1-4 and 5-8 exchanged) and says how many it turned.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd 1 plan 0 0 1 1 0 1
block 1 5; 1 2; 1 2; 0 4 0 1 0 1
sf 1 1 2 2 2 2 sd 1
endpart
merge
write
end
