c B4: 8 blocks of N x N x N cells that share their faces, merged with "t 1e-6"
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 1 2 ; 0 1 ; 0 1 ;
endpart
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 0 1 ; 1 2 ; 0 1 ;
endpart
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 1 2 ; 1 2 ; 0 1 ;
endpart
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 0 1 ; 0 1 ; 1 2 ;
endpart
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 1 2 ; 0 1 ; 1 2 ;
endpart
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 0 1 ; 1 2 ; 1 2 ;
endpart
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 1 2 ; 1 2 ; 1 2 ;
endpart
merge
t 1e-6
write
end
