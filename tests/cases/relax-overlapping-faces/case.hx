c two joined faces of "relax" that overlap are printed on one line and the
c command is refused
block 1 2 4;1 3 4;1 2 4;0 1 3;0 2 3;0 1 3
relax 1 1 1 3 3 1 & 2 2 1 3 3 1 5 0 1
endpart
end
