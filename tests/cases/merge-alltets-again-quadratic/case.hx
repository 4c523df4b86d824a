c A second "alltets" on the 10-node tetrahedra of a quadratic block of
c 2 x 2 x 2 bricks warns and leaves them as they are
icfep
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 0.5 1 ; 0 0.5 1 ; 0 0.5 1 ;
endpart
merge
alltets
alltets
info
end
