c The database option blocks take only their own words and ";": a block
c left without its ";" ends at the next command, and every value given
c reaches the deck (the third extent card, the AVS tables of every entity
c type, the settings of a database word given again without options)
lsdyna keyword
mof opts.k
endtim 1e-3
sigflg 0
nintsld 4
lsavs 2 4 ; 0 1 ; ;
d3dump dtcycl 0.1 ;
d3dump ;
d3thdt
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
d3plot dtcycl 0.01
write
end
