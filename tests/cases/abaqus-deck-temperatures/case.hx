c Two bricks written as an ABAQUS deck with initial temperatures: the
c first part at 20, the second at 0, a temperature condition of 100 on
c the node at (1, 1, 1), merged into both parts, and two on the node at
c (3, 1, 1), the later of 50 winning. Every node of the first part is
c written at 20 but that node at 100; of the second part only the node
c given 50 (its others are at exactly 0). CalculiX reads the deck (the
c test abaqus.temperatures).
abaqus
mof temp.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; aqtherm aqnpm aqexis 1e-5 ; ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
temp 20
endpart
block 1 2; 1 2; 1 2; 1 3; 0 1; 0 1
endpart
merge
stp 0.0001
tm rt 1 1 1 100
tm rt 3 1 1 70
tm rt 3 1 1 50
write
end
