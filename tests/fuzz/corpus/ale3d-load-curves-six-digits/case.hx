c a load curve numbered 999999: the ALE3D control card's five columns of
c the curve count were written as asterisks
ale3d
lcd 999999 0 0 1 1 2 1 ;
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 0 1 ;
fc 3 1 1 3 1 1 999 1.0 1 0 0
endpart
merge
write
end
