c "npm" at " merge>" adds a free node to two blocks merged along a face:
c the merge runs again and the node takes the next merged number (no gap),
c "nodcor" finds it, a second "npm" of the same number warns and leaves the
c first node in the mesh; "pm" puts a mass on merged node 5 and refuses a
c number no merged node carries; the deck written holds the new nodes
lsdyna keyword
mof masses.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ;
endpart
merge
t 0.01
npm 1 5 0 0 2.5 dx dy ;
nodcor 13
npm 1 6 0 0 1.5 ;
nodcor 14
pm 5 3.0 ;
write
pm 99 1.0 ;
end
