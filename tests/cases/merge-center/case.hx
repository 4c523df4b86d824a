c "center" at " merge>" brings the middle of the shown mesh to the middle
c of the window and makes its larger side 95 % of the window: after a
c zoom and a shift, and with the orthographic mapping
lsdyna keyword
mof center.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 1 2 ; 0 1 2 ; 0 1 2 ;
endpart
merge
zf 4 r 0.2
center
dpic
angle 0 zf 2
center
dpic
write
end
