c The interface elements of an interface shown by the condition display
c ("co interfac") in a run without a display: interface 1 joins the
c coincident faces at x = 2 of two blocks, interface 2 a block's face at x
c = 4 to the third block's at x = 4.1. Each is taken without a word, as
c the other condition options are where no picture is drawn, and the run
c writes the ABAQUS deck of the same elements, INTER4 (the test
c abaqus.interface-elements-display reads it).
abaqus
mof iface.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
sid 1 inter fric 0.3 ;
sid 2 inter ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
si 3 1 1 3 2 2 1 s ;
endpart
block 1 2 3; 1 2; 1 2; 2 3 4; 0 1; 0 1
si 1 1 1 1 2 2 1 m ;
si 3 1 1 3 2 2 2 s ;
endpart
block 1 2 3; 1 2; 1 2; 4.1 5.1 6.1; 0 1; 0 1
si 1 1 1 1 2 2 2 m ;
endpart
merge
co interfac 1
co interfac 2
write
end
