c The thin strip, 0.12345678 long, 0.02 wide and 1.2345678e-4 thick, held
c at x = 0 and pulled down at its free end, written as a NASTRAN deck.
lcd 1 0 0 1 1 ;
block 1 21;1 3;1;0 0.12345678;0 0.02;0;
th 1 1 1 2 2 1 1.2345678e-4
b 1 1 1 1 2 1 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
fc 2 1 1 2 2 1 1 0.012345678 0 0 -1
mate 1
endpart
merge
nastran
nastmats 1 1 e 2.0567891e11 nu 0.0 ;
nastmats 1 pshell mid1 1 t 1.2345678e-4 ;
mof strip.bdf
write
end
