c A rectangle of six points on a plane of normal 3, -1, 2 whose orientation
c point lies on its outline, at a corner of it: the outline is turned as for a
c point inside it, alike on every plane (the test
c aquad.plane-orientation-point-on-outline-deck: sound quads, the area).
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0.801783725737273 -0.267261241912424 0.534522483824849
aquad 1 1 0.801783725737273 -0.267261241912424 0.534522483824849 1 6
0
0.0 0.0 0.0
0.316227766016838 0.948683298050514 0.0
0.632455532033676 1.897366596101028 0.0
-0.381729573640544 2.235428297992434 1.690308509457033
-0.697957339657382 1.28674499994192 1.690308509457033
-1.01418510567422 0.338061701891407 1.690308509457033
merge
write
end
