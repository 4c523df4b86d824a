c The thermal loads of an ANSYS deck, after the elements: nodal
c temperatures as D cards of TEMP (the face x = 0 of the first block at 300,
c a node of the second block at 0, which writes no line, and the face where
c the blocks meet at 320 from the second block, which wins for the merged
c nodes), the heat generation of the first block's bricks and of a shell as
c BFE cards (the shell numbered after the bricks), a convection face of
c each block (its four nodes selected, then SF with the film coefficient
c and the bulk temperature) and the heat flux and heat flow of two nodes as
c F cards.
ansys
mof th.ans
ansymats 1 stif70 kxx 40 ; ;
ansymats 2 stif57 kxx 40 ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
te 1 1 1 1 2 2 300
vhg 1 1 1 2 2 2 0 1.5
cvt 1 1 2 2 2 2 10 290
hfl 2 2 2 2 2 2 flux 2.5
endpart
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
te 1 1 1 1 2 2 320
te 2 2 2 2 2 2 0
cvt 1 1 2 2 2 2 12 280
hfl 2 1 1 2 1 1 heat 4
endpart
block 1 2; 1 2; 1; 3 4; 0 1; 0
mate 2
th 1 1 1 2 2 1 0.1
vhg 1 1 1 2 2 1 0 2.5
endpart
merge
stp 0.0001
write
end
