c An illegal STL mode is the "stl" command's own error: one message, in
c the control and in the merge phase, the file going on and the code
c chosen before kept for the deck
lsdyna keyword
mof block.k
stl 5
stl 0
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
stl -1
write
end
