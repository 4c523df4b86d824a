c The square of side 2 given by its corners and the middles of its sides,
c with a square hole of side 0.5 in its middle: each middle point stands
c where the outline runs straight, so it is a corner of two quads, never
c the middle of one quad's side (a corner of 180 degrees). The deck (the
c test aquad.plane-eight-point-square-small-hole-deck): sound quads, the
c area 3.75.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 0.25 0.25 0 2 8 4
0
0 0 0
1 0 0
2 0 0
2 1 0
2 2 0
1 2 0
0 2 0
0 1 0
0
0.75 0.75 0
1.25 0.75 0
1.25 1.25 0
0.75 1.25 0
merge
write
end
