c aquad-cylinder-circuit-loop-patch with its third point's z raised from 0 to 1, written:
c cut from the tangent plane's warped cells, Internal Error 5; cut from the cylinder's own
c net, its last point 1.09 off the cylinder stood the quads at it folded over their side (the
c fuzz judge's finding), and no trial of the fold repair mends them: refused, the point named.
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 cy 0 0 0 0 1.75516512378 1 2
aquad 1 1 2 0 1 1 16
0
1.75516512378 -0.958851077208 0
1.93782484342 -0.494807918509 0
2 0 1
1.93782484342 0.494807918509 0
1.75516512378 0.958851077208 0
1.75516512378 0.958851077208 0.5
1.75516512378 0.958851077208 1
1.75516512378 0.958851077208 1.5
1.75516512378 0.958851077208 2
1.93782484342 0.494807918509 2
2 0 2
1.93782484342 -0.494807918509 2
1.75516512378 -0.958851077208 2
1.75516512378 -0.958851077208 1.5
1.75516512378 -0.958851077208 1
0 -0.958851077208 0.5
merge
write
end
