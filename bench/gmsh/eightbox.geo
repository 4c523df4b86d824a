// B4: 8 boxes of N x N x N transfinite hexahedra that share their faces,
// meshed one by one so that the shared nodes are duplicated; COHERENCE = 1
// merges them afterwards (Coherence Mesh). Writes eightbox.key in the
// current directory; run with -parse_and_exit.
If (!Exists(N))
  N = 50;
EndIf
If (!Exists(COHERENCE))
  COHERENCE = 1;
EndIf
SetFactory("Built-in");
Geometry.AutoCoherence = 0;
Mesh.SaveAll = 1;
For c In {0:7}
  x = c % 2; y = Floor(c / 2) % 2; z = Floor(c / 4);
  p = newp;
  Point(p) = {x, y, z}; Point(p + 1) = {x + 1, y, z}; Point(p + 2) = {x + 1, y + 1, z};
  Point(p + 3) = {x, y + 1, z};
  l = newl;
  Line(l) = {p, p + 1}; Line(l + 1) = {p + 1, p + 2}; Line(l + 2) = {p + 2, p + 3}; Line(l + 3) = {p + 3, p};
  cl = newll;
  Curve Loop(cl) = {l, l + 1, l + 2, l + 3};
  s = news;
  Plane Surface(s) = {cl};
  Transfinite Curve{l, l + 1, l + 2, l + 3} = N + 1;
  Transfinite Surface{s};
  Recombine Surface{s};
  Extrude {0, 0, 1} { Surface{s}; Layers{N}; Recombine; }
EndFor
Mesh 3;
If (COHERENCE)
  Coherence Mesh;
EndIf
Save "eightbox.key";
