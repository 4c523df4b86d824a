c 8-node shells of an ANSYS deck (a quadratic mesh): a plate of 2 x 1
c shells of one thickness (one R set) and a triangle collapsed from a
c quadrilateral, whose corners and mid-side nodes are turned so that the
c repeated corner takes places 3 and 4; each EN card carries the four
c corners and the four mid-side nodes.
ansys
mof s8.ans
quadratic
ansymats 1 stif93 ex 1e9 ; ;
block 1 2 3; 1 2; 1; 0 1 2; 0 1; 0
th 1 1 1 3 2 1 0.1
endpart
block 1 2; 1 2; 1; 3 4; 0 1; 0
th 1 1 1 2 2 1 0.1
pb 2 2 1 2 2 1 y 0
endpart
merge
stp 0.0001
write
end
