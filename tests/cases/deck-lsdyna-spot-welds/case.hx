c Spot welds of "spw" written to the LS-DYNA keyword deck: two flat blocks
c 0.1 apart, welded at corners found by material: the first weld's
c definition gives a normal failure force and a plastic strain (empty
c fields between, none after), the second's a shear force and filtering
c (the filtered form with its second card), the third has no definition
c and names a node by its number as typed
lsdyna keyword
mof welds.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 ; 0 1 ; 0 1 ; 0 ;
endpart
block 1 2 ; 1 2 ; 1 ; 0 1 ; 0 1 ; 0.1 ;
endpart
merge
spwd 1 sn 100 ep 0.2 ;
spwd 2 ss 50 nf 5 tw 0.01 ;
spw 1 spwd 1 loc 0 0 0 1 loc 0 0 0.1 1 ;
spw 2 spwd 2 loc 1 1 0 1 loc 1 1 0.1 1 ;
spw 3 ann 500 loc 1 0 0.1 1 ;
write
end
