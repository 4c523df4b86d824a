c a mode of an ABAQUS history request beyond 64 bits: the list reader
c saturated it and the deck wrote -9223372036854775808
abaqus
abaqmats 1 aqelas aqelis 1000 0.3 ; ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
abaqstep
abstep 1 static 0.1 1 ;
histo freq 2.5 cnew lmod [-10**300] 2 5 : 7 ; ;
histo all
;
write
end
