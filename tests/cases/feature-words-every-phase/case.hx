c The definition words that every phase takes, typed in a part and in the
c merge phase: each is stored as in the control phase and the listings of
c the merge phase show both
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
lcd 5 0 0 1 1 ;
sid 3 sl ;
spd 2 le 10
vd 1 sp 0 0 0 1
bsd 2 ;
spwd 2 ;
endpart
merge
lcd 6 0 0 1 2 3 4 ;
sid 4 tied ;
spd 3 lv 2
bsd 3 ;
spwd 3 ;
lcinfo
siinfo
spinfo
end
