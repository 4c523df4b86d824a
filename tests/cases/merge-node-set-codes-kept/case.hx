c "nset" by constraint codes after "b" at the merge prompt, on a block of
c 2 x 2 x 2 bricks with its bottom fixed in z by the part: node 1 fixed in
c x at the merge prompt is the one node "load b dx 1" takes, and "load
c all" takes the bottom's nodes and node 1; the selections leave the codes
c as they were, so the deck still fixes node 1 in x and z and the other
c bottom nodes in z.
lsdyna keyword
mof codes.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
b 1 1 1 3 3 1 dz 1 ;
endpart
merge
b n 1 dx 1 ;
nset fx = load b dx 1 ;
nset fixed = load all 0
nsetinfo
write
end
