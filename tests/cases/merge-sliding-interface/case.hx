c Two blocks of 2 x 2 x 2 bricks sharing the face x = 1, its two sides a
c sliding interface: the 9 nodes of each side stay apart under "stp" (54
c nodes remain), the directory's summary counts 9 nodes and 4 segments a
c side, and the keyword deck writes the contact with its two segment sets.
lsdyna keyword
mof slide.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sid 1 sl fric 0.2 ;
block 1 2 3; 1 2 3; 1 2 3; 0 0.5 1; 0 0.5 1; 0 0.5 1
si 3 1 1 3 3 3 1 s ;
endpart
block 1 2 3; 1 2 3; 1 2 3; 1 1.5 2; 0 0.5 1; 0 0.5 1
si 1 1 1 1 3 3 1 m ;
endpart
merge
stp 1e-6
siinfo
write
end
