c A quadratic block of 2 x 2 x 2 bricks of 20 nodes (ICFEP makes its parts
c quadratic): "alltets" keeps them whole, said, for their faces have no
c centre nodes, which the mid-side nodes of 10-node tetrahedra take, and a
c second "alltets" says so again (merge-alltets-again-triquadratic splits
c 27-node bricks)
icfep
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 0.5 1 ; 0 0.5 1 ; 0 0.5 1 ;
endpart
merge
alltets
alltets
info
end
