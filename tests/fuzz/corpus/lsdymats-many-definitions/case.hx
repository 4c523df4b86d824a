c five thousand material definitions, each in time of its own record
lsdyna keyword
for m 1 5000 1
lsdymats %m 1 struct e 2.1e11 pr 0.3 rho 7800 ;
endfor
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
