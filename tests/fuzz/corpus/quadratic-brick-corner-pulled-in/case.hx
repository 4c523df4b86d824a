abaqus
quadrati
mof out.inp
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
pa 2 2 2 xyz -0.5 -0.5 -0.5
endpart
merge
write
end
