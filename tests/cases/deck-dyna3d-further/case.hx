c The further groups of a DYNA3D deck on a block of 2 x 2 x 2 bricks:
c momentum depositions on the first and the last brick (their solid
c numbers, the three components and the time), counted on control card
c #5 field 15, and a one-dimensional slideline ("rebar") whose line of
c slave nodes is given twice: its card of 3 slaves, no master and its
c values, then its slaves numbered from 1, each once; counted on card #9
c field 3.
dyna3d
mof further.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
sid 1 rebar rbrad 0.01 rbstr 2e7 rbshr 1e6 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
mdep 1 1 1 2 2 2 1.5 0 -2 0.001
mdep 2 2 2 3 3 3 0 3 0 0.002
si 1 1 1 3 1 1 1 s
si 1 1 1 3 1 1 1 s
endpart
merge
write
end
