c Temperature profiles on the first of two flat blocks of 2 x 2 shells,
c split by failure nodes along their shared edge, written as a DYNA3D
c deck: the thermal effects option announced as -9999 (temperature input
c option I), a card for each of the 19 deck nodes with its two values and
c load curve (none given: curve 1, warned of once), the failure copies 16
c to 19 with their parents' values, the nodes of the second block with none
dyna3d
mof temps.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 shell shth 0.1 ;
lcd 1 0 0 1 1 ;
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0
fn 3 1 1 3 3 1 0.25
tepro 1 1 1 3 3 1 0 x+100 ; 50 ;
endpart
block 1 2 3; 1 2 3; 1; 2 3 4; 0 1 2; 0
endpart
merge
stp 1e-6
write
end
