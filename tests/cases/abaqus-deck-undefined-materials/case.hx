c Shells and beams of materials that no command defined. An aquad region
c of material 2 written as an ASCII STL surface file: its two facets (its
c material shown, as a part's own is). Then a region of material 100001,
c past the numbers the material records hold, and a beam part of
c material 3, all written as an ABAQUS deck: the elements of each
c material under the deck's warning line for it, with the warning that it
c is not defined; none is left out (read by meshio, the test
c abaqus.undefined-materials, and the STL file by stlcheck).
sd 1 plan 0 0 0 0 0 1
aquad 1 2 0 0 1 1 4
0
0 0 0
2 0 0
2 2 0
0 2 0
merge
stl 3
mof undef
write
control
aquad 1 100001 4 1 1 1 4
0
3 0 0
5 0 0
5 2 0
3 2 0
beam
rt 0 0 1 ;
rt 1 0 1 ;
rt 0 1 1 ;
bm 1 2 1 3 1 3
endpart
merge
abaqus
mof undef.inp
write
end
