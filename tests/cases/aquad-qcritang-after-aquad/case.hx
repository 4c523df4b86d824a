c An aquad outline of eight points on the plane z = 0 that turns by 60
c degrees at two neighbouring points and by 40 at six: "qcritang 45", then
c an aquad part far off: it keeps the angle at 45, so the outline's quads
c are aquad-qcritang-45's (the test aquad.qcritang-after-aquad-same).
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
qcritang 45
aquad 1 1 -20 1 0 1 4
0
-21 0 0
-19 0 0
-19 2 0
-21 2 0
aquad 1 1 21.221898134217 1.484322617775 0 1 8
0
21.1 0.4 0
22.1 0.4 0
22.6 1.266025403784 0
22.1 2.132050807569 0
21.160307379214 2.474070950895 0
20.220614758428 2.132050807569 0
20.160307379214 2.027595362699 0
20.333955556881 1.042787609687 0
merge
write
end
