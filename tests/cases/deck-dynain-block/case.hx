c A block of 2 x 2 x 2 bricks written as a dynain deck: its 27 nodes and 8
c solids, no *KEYWORD and no *END; no dynain file was read, so the nodes
c and solids are numbered from 1
dynain
mof block.dyn
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
