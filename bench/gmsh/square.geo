// Gmsh's fastest recipe for the flat-block benchmark: the unit square as N x N quadrilaterals
// of one Transfinite Surface, recombined, only the quadrilaterals written (Physical Surface),
// no renumbering.
// Usage: gmsh square.geo -setnumber N 1000 -2 -nt 1 -format key -o square.k
Mesh.Renumber = 0;
If (!Exists(N))
  N = 1000;
EndIf
L = 1.0;
Point(1) = {0, 0, 0}; Point(2) = {L, 0, 0}; Point(3) = {L, L, 0}; Point(4) = {0, L, 0};
Line(1) = {1, 2}; Line(2) = {2, 3}; Line(3) = {3, 4}; Line(4) = {4, 1};
Curve Loop(1) = {1, 2, 3, 4};
Plane Surface(1) = {1};
Transfinite Curve {1:4} = N + 1;           // N cells => N+1 nodes per edge
Transfinite Surface {1} = {1, 2, 3, 4};
Recombine Surface {1};
Physical Surface("SQUARE", 1) = {1};        // write only the quadrilaterals
