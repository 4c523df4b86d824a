c The triangle of aquad-plane-triangle-factor with the second coordinate
c of its two side midpoints cut to 0.866025403784, 4e-13 off the sides:
c the outline turns there by a hair, far from a kink, so the triangle is
c one factor and its mesh the exact triangle's three quadrilaterals, all
c turning with the normal (checked by aquad.plane-triangle-rounded-deck).
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 1 0.5 0 1 6
0
0 0 0
1 0 0
2 0 0
1.5 0.866025403784 0
1 1.7320508075688772 0
0.5 0.866025403784 0
merge
write
end
