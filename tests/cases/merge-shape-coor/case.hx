c "la loc3dqc" on a block of 2 x 2 x 2 20-node bricks (quadratic through the
c ICFEP code) writes the coordinates of the fourth brick's 20 nodes to
c shape.coor, replacing the symbolic link of that name (its target keeps
c what it held), and leaves the display list and the view alone
icfep
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 0.5 1 ; 0 0.5 1 ; 0 0.5 1 ;
endpart
merge
la loc3dqc 4
la loc3dq 4
bm n1 1 n2 9 mate 1 ;
la loc1dq 1
la loc1d 1
la loc3dqc 9
end
