c Twelve beams of no length, their nodes merged into one: each gets its
c BEAM record and a degenerate-beam warning, ten warning lines are printed and then the line
c with 12 " beam element warning conditions" (the one limiter of the
c writer's warnings, beams as solids and shells).
cosim
mof warn
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
merge
bm n1 1 n2 1 nbms 12 mate 2 ;
stp 0.001
write
end
