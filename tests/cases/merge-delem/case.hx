c "delem lb": the third brick of a block of 2 x 2 x 2 bricks leaves the
c mesh; its corner node, which no other brick uses, leaves the deck with it
c (26 nodes and 7 solids). Numbers listed twice, below 1 or above the count
c are passed over; a second "delem" closes the numbers up again
lsdyna keyword
mof del.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 0.5 1 ; 0 0.5 1 ; 0 0.5 1 ;
endpart
merge
delem lb 3 3 0 -1 99 ;
write
end
