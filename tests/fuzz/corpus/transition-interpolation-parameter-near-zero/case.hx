c a face transition after an interpolation parameter of 1e-300: its middle
c nodes fell on the face's nodes, the bricks collapsed and their faces
c were no faces of their cells
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
inttr 1e-300
block 1 3;1 3;1 2;0 6;0 6;3 5;
bb 1 1 1 2 2 1 1;
endpart
block 1 5;1 7;1 3;0 6;0 6;0 3;
trbb 1 1 2 2 2 2 1 sw;
endpart
merge
write
end
