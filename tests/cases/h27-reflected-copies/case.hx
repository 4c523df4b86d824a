c 27-node blocks placed by reflections ("lct", "lrep"): in the plane z = 0,
c in x = 0 beside the block as given, twice (a half turn: no reflection),
c and a block whose x runs backwards. Every brick is turned over with its
c layers, its face centres with them: every Jacobian positive.
abaqus
triquadr
mof h27.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lct 3 rxy ; ryz mx -3 ; ryz rzx mx 6 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
lrep 1 ;
endpart
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 2 3 ;
lrep 0 2 ;
endpart
block 1 2 ; 1 3 ; 1 2 ; 0 1 ; 0 2 ; 4 5 ;
lrep 3 ;
endpart
block 1 3 ; 1 2 ; 1 2 ; 2 0 ; 0 1 ; 6 7 ;
endpart
merge
write
end
