c a mass point number whose record lies past 64 bits of words
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
npm 2305843009213693952 2 0 0 5.0 ;
end
