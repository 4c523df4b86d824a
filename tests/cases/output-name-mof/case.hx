c "mof" names the next deck, blanks and case kept
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
mof "My Deck"
block 1 2; 1 2; 1 2; 0 1 0 1 0 1
endpart
merge
write
end
