c A rectangle of six points on a plane of normal -2, 1, 5 whose orientation
c point lies on its outline, at a side of it: the outline is turned as for a
c point inside it, alike on every plane (the test
c aquad.plane-orientation-point-on-outline-deck: sound quads, the area).
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 -0.365148371670111 0.182574185835055 0.912870929175277
aquad 1 1 -0.365148371670111 -0.798006489855865 1.108987064313461 1 6
0
0.0 0.0 0.0
0.0 -0.98058067569092 0.196116135138184
0.0 -1.96116135138184 0.392232270276368
1.861898672502526 -1.817938376573954 1.108347144315801
1.861898672502526 -0.837357700883034 0.912231009177617
1.861898672502526 0.143222974807887 0.716114874039433
merge
write
end
