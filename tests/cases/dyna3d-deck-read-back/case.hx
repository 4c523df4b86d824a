c hx's own DYNA3D deck, which hx reads back and writes again as it was
c (dyna3d.own-deck-read-back): the face x = 0 of a block constrained in
c system 1 and a node of the face x = 2 in system 2, which the model does
c not define, and a base acceleration of the face x = 0 whose direction
c (0, 0, x) is none there. The constraint in system 2 is left out and
c said (the deck named a system it has not, and its read was refused);
c the acceleration there has no direction and holds no freedom: both decks
c leave it out and name it (the deck wrote 0.5 along x with the vector 0,
c 0, 0, which the read took along x: an acceleration the model does not
c hold).
dyna3d
mof d.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
lsys 1 rz 30 ;
lcd 6 0 0 1 1 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
lb 1 1 1 1 3 3 1 dx 1 rz 1 ;
lb 3 1 1 3 1 1 2 dy 1 ;
vacc 1 1 1 1 3 3 6 0.5 ; 0 ; 0 ; x
endpart
merge
write
lsdyna fixed
mof d.dyn
write
end
