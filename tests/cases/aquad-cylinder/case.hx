c An aquad part on the cylinder of radius 2 about the z axis: a patch of
c one radian by 2 in height, 16 outline points. The cylinder keeps no net:
c the mesher gets one over the outline's extent in its tangent plane,
c projected onto it. Every node of the shells lies on the cylinder (the test
c aquad.cylinder-deck, meshio), the area 2 x 1 x 2 within the percent the
c flat quads under the arcs lose.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 cy 0 0 0 0 0 1 2
aquad 1 1 2 0 1 1 16
0
1.75516512378 -0.958851077208 0
1.93782484342 -0.494807918509 0
2 0 0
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
1.75516512378 -0.958851077208 0.5
merge
write
end
