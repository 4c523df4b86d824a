c A block of 2 x 2 x 2 bricks with a node print block on its top face and
c smoothing constraints along k in a face of constant i: the time-history
c nodes and the ALE smoothing constraints of the deck
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
npb 1 1 3 3 2 3
sc 2 1 1 2 3 3 k
endpart
merge
write
end
