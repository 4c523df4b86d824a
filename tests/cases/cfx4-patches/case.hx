c The typed patches of one block of 2 x 2 x 2 cells: an inlet on face i =
c 1 (cell 1, direction 4), an outlet on face i = 3 (cell 2, direction 1),
c walls on the top as seen from inside ("-": cell 2, direction 3), on the
c bottom ("+": cell 1, direction 6) and on the inner plane k = 2 both sides
c ("+-": two patches of one label, cells 1 and 2), a porous volume and an
c unnamed solid volume: the types in their order (OUTLET, INLET, WALL,
c POROUS), each patch numbered after the last, the labels counted within
c each type.
cfx4
mof patches.geo
block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2
flowint 1 1 1 1 3 3 inlet in
flowint 3 1 1 3 3 3 outlet out
flowint 1 1 3 3 3 3 wall - top
flowint 1 1 1 3 3 1 wall + bot
flowint 1 1 2 3 3 2 wall +- mid
flowint 1 1 1 3 3 3 porous core
endpart
merge
write
end
