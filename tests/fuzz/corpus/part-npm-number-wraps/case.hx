c a mass point number of a part whose record lies past 64 bits of words
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
npm 2305843009213693952 0.5 0.5 2 5.0 ;
endpart
merge
write
end
