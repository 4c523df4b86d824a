c Picture words at " merge>" without a display take their operands and
c change nothing, so that a journal of an interactive run replays: the deck
c is the one written without them
lsdyna keyword
mof pictures.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
plot
draw
rx 30 ry 20
scale 2
slice 0 0 1 -0.5
slice off
labels nodes ;
disp
write
end
