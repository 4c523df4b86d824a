c "tmm" under TOPAZ3D2, a code that asks for total masses but keeps no
c density word: the density cannot be set (a warning), and the table keeps
c density 1 (mass 2 for the volume 2)
topaz3d2
tmm 1 5
tmm 1 7
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 2 ;
endpart
merge
mass
end
