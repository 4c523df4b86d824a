c Single-point constraints with set numbers and enforced displacements: set
c 7 holds nodes 1 and 3 fixed in x and node 2 fixed in x, y and z, two
c patterns: SPC1 cards with the new set numbers 10 and 11 (after the
c largest set number given, 9) under an SPCADD of set 7; set 9, one pattern,
c keeps its number. The displacement of node 27 in x, 0.5 in set 3: an SPC
c card after the node cards. The case control selects every set through
c an SPCADD of the next free SID, 13 ("SPC="), of the SPC and SPC1 cards'
c own sets (an SPCADD takes no other SPCADD).
nastran
mof spc.bdf
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
b n 1 sid 7 dx 1 ;
b n 2 sid 7 dx 1 dy 1 dz 1 ;
b n 3 sid 7 dx 1 ;
b n 4 sid 9 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
fd n 27 3 0.5 1 0 0
write
end
