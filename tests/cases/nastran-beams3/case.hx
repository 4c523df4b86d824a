c The 3-node beams of a quadratic mesh as NASTRAN cards: a section of
c three stations (PBEAM3: "YES" and "YESA" for its second and third
c stations, "GRID" for its stress output) gives one CBEAM3 a beam, its
c middle node third and its offsets' middle values where both ends have
c them; a rod section gives each beam two CROD cards of its halves, on
c consecutive numbers.
nastran
mof beams3.bdf
quadratic
bsd 1 bna9 ky 0.5 sob yes soc yesa stress grid csda a 2 ; ; ;
bsd 2 bna6 area 1 ixx 2 ; ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 v 0 0 1 1
ibm 1 2 1 2 2 1 1 1 2 none 2
endpart
merge
write
end
