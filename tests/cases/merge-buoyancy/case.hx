c "buoy" at the merge prompt on a block of 2 x 2 x 2 bricks: a buoyancy
c load on materials 1 to 3 with a surface point and a downward vector, a
c fluid weight density given by load curve 3 (-2.5 rounds to 3), a word
c that is no option (passed over) and the broach flag; then one on
c material 2 by a surface node and a submerged node, with the motion's
c load curve 0 (not checked). No writer reads the buoyancy records yet. A
c submerged node above the count of node numbers ends the run.
lsdyna keyword
mof buoy.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
buoy 1 : 3 ; bform 2 styp 1 0 0 2 0 0 -1 rhofg -2.5 zzz mgth 0.01 broach 1 ;
buoy 2 ; styp 2 27 1 lcid 0 snid 4 14 ;
write
buoy 1 ; styp 2 27 28 ;
end
