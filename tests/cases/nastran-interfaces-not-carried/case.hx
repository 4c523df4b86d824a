c Two blocks, the second on top of the first, with a sliding interface
c with friction (1) and a tied one (2) between them: the NASTRAN deck has no
c card for either, and the run names both as left out, and the interface
c with no member (3) as one of no member.
nastran
mof slide.bdf
sid 1 sl fric 0.2 ;
sid 2 tied ;
sid 3 sl ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
b 1 1 1 3 2 1 dx 1 dy 1 dz 1 ;
si 1 1 2 3 2 2 1 s ;
si 1 1 2 3 2 2 2 s ;
endpart
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 1 2
si 1 1 1 3 2 1 1 m ;
si 1 1 1 3 2 1 2 m ;
endpart
merge
write
end
