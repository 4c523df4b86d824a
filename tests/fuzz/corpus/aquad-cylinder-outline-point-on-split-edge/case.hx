c A patch of six points given outside a cylinder of radius 2 whose axis stands 0.49 from
c their circle's, each 0.43 to 0.5 off the cylinder, written: two of its three quads stood
c folded over their side (the fuzz judge's finding); the fold repair now mends them.
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 cy -0.4948079185090459 0 0 0 0 1 2
aquad 1 1 2.0 0 0.9226497308103743 1 6
0
1.7551651237807455 -0.958851077208406 0.42264973081037427
2.0 0 0.42264973081037427
1.7551651237807455 0.958851077208406 0.42264973081037427
1.9378248434212895 0.4948079185090459 1.2886751345948129
2.0 0 2.1547005383792515
1.9378248434212895 0 1.2886751345948129
merge
write
end
