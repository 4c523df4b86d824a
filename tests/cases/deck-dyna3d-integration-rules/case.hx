c User-defined integration rules in a DYNA3D deck of a block of 2 x 2 x 2
c bricks: beam rules 1 (two points) and 3 (one point, area 0.5), rule 2
c never given written as the filler 0 and 1.0; shell rule 2 of 5 equally
c spaced points, rule 3 of two listed points (the first of part 0 written
c without its part), rule 1 never given written in the layout of a shell
c rule with no points and warned of; control card #8 fields 4 to 7: 3
c beam rules of at most 2 points, 3 shell rules of at most 5
dyna3d
mof rules.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
bind 1 1.0 0 0 1 0.5 0.5 1 ;
bind 3 0.5 0 0 2 ;
sind 2 y 5
sind 3 n -0.5 1 0 0.5 1 2 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
write
end
