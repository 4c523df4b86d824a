c A base face held in x, y and z that is also the slave side of a sliding
c interface with friction (1), and a tied interface (2) on the top face: the
c GRID cards of the 45 base nodes keep their supports "321", which do not
c depend on the interfaces (the run names the two interfaces, which the deck has no card for).
nastran
mof sup.bdf
sid 1 sl fric 0.2 ;
sid 2 tied ;
block 1 5 9; 1 5; 1 3; 0 1 2; 0 1; 0 1
b 1 1 1 3 2 1 dx 1 dy 1 dz 1 ;
si 1 1 1 3 2 1 1 s ;
si 1 1 2 3 2 2 2 s ;
endpart
block 1 5 9; 1 5; 1 3; 0 1 2; 0 1; -1 0
si 1 1 2 3 2 2 1 m ;
endpart
block 1 5 9; 1 5; 1 3; 0 1 2; 0 1; 1 2
si 1 1 1 3 2 1 2 m ;
endpart
merge
write
end
