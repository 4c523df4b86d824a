quadratic
ne/nastran
mof ne.bdf
block 1 2 ; 1 2 ; 1 ; 9 10 ; 0 1 ; 0
endpart
block 1 2 ; 1 2 ; 1 ; 11 12 ; 0 1 ; 0
pb 2 2 1 2 2 1 xyz 11 1 0
endpart
merge
stp 0.001
write
nastran
mof nas.bdf
write
end
