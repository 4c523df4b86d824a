c The thermal conditions of a block of 2 x 1 x 1 bricks in the DYNA3D
c deck and in the fixed-format LS-DYNA deck of a thermal analysis: "te"
c gives nodes 1 and 2 temperatures, which both decks write as temperature
c data option II (a card for each of the 12 nodes, the others at 0, the
c option -2 on DYNA3D control card #6 and LS-DYNA card #13); "tm" gives
c nodes 3 and 4 initial temperatures (node 3 twice, the second replacing
c the first), "ft" node 5 a boundary temperature on curve 1 and "vhg" the
c two bricks a heat generation. The DYNA3D deck has no group for these:
c each kind is counted in a warning saying so (the replaced "tm" not
c counted), and its control cards announce none of them; the LS-DYNA deck
c writes them in its thermal groups, counted on its card #27.
dyna3d
mof therm.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
lcd 1 0 0 1 1 ;
block 1 2 3;1 2;1 2;0 1 2;0 1;0 1
vhg 1 1 1 3 2 2 1 1.5
endpart
merge
te n 1 300
te n 2 310
tm n 3 100
tm n 4 100
tm n 3 120
ft n 5 1 1.5
write
lsdyna fixed
mof therm.dyn
lsdyopts
ianprc 1
write
end
