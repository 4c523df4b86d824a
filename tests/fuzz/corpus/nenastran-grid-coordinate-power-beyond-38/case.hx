ne/nastr
block 1 3 ; 1 2 ; 1 3 ; 0 2 ; 99999999 [10**100] ; 0 2 ;
endpart
merge
write
end
