c Two blocks of one brick sharing the face x = 1, merged under "stp": an
c empty "trprt 2 ;" moves nothing and keeps the merge (12 nodes, not 16).
c "trprt 2 mx 0 ;" moves part 2 by nothing, but it is a transformation:
c the merge is undone until the next tolerance word, which merges again.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ;
endpart
merge
stp 1e-6
trprt 2 ;
mnl
write
trprt 2 mx 0 ;
mnl
stp 1e-6
write
end
