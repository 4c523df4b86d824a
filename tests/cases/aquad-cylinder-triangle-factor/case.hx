c An aquad part on the cylinder of radius 2 about the z axis: the triangle
c of side 2 through six points, three corners, laid on it by arc length
c and height, the normal outward. The deck, read by meshio (the test
c aquad.cylinder-triangle-factor-deck): sound quads turning one way, the
c outline's points nodes 1..6 in order, every node on the cylinder.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 cy 0 0 0 0 0 1 2
aquad 1 1 2.0 0 0.9226497308103743 1 6
0
1.7551651237807455 -0.958851077208406 0.42264973081037427
2.0 0 0.42264973081037427
1.7551651237807455 0.958851077208406 0.42264973081037427
1.9378248434212895 0.4948079185090459 1.2886751345948129
2.0 0 2.1547005383792515
1.9378248434212895 -0.4948079185090459 1.2886751345948129
merge
write
end
