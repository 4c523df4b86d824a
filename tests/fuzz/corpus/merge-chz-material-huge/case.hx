c a shell material far past every material record, written into the keyword deck
lsdyna keyword
mof chz.k
block 1 2 3 ; 1 2 3 ; 1 ; 0 1 2 ; 0 1 2 ; 0 ;
endpart
merge
eset plate = ls 1 : 4 ;
chz plate 1e10
write
end
