c "ajnp" finds the merged node nearest to a point, prints it and keeps its
c number in the parameter node and its coordinates in xprj, yprj, zprj: two
c blocks sharing the face x = 1 (merged into one node each) and a point on
c that face; a point half-way between two nodes gives the later one;
c "sajnp" says nothing
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ;
endpart
merge
t 0.01
ajnp 1.1 0.9 0.1
dc %node
ajnp 2 0.5 1
dc %node
sajnp 0 0 0
dc %node
dc %xprj + %yprj + %zprj
end
