c Deck names that are symbolic links: each deck goes to the file at the end
c of its links, made when it is missing, and the links stay as they were
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
write
end
