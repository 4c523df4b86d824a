c The components of an ANSYS deck of two bricks: the element set TOP and
c the node set top, which ANSYS takes for one name (a node component
c replaces an element one of its name), and the node set topX: the node
c set top is written as the component topX2, the first name no component
c has, warned of. The same model's ABAQUS deck follows in the same run
c (node and element sets of one name are apart there); the test
c ansys.component-names reads both back and compares them.
ansys
mof comp.ans
ansymats 1 stif45 ex 2.0e11 ; prxy 0.3 ; ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
eset 1 1 1 2 2 2 or TOP
nset 1 1 2 3 2 2 or top
nset 1 1 1 1 2 2 or topX
endpart
merge
write
abaqus
mof comp.inp
write
end
