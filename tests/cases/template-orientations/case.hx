c Templates in every orientation. Each template part saves a face of 4 x 3
c nodes whose first direction holds -1, -0.8, 0.5, 1 and whose second
c holds -1, 0.2, 1 (the coordinates run falling in some parts, so that the
c template's corners lie as each orientation has them); the next part
c places it by direction on a region of 4 x 3 x 3 nodes spaced evenly over
c [-1, 1] x [-1, 1], 1.5 to 2.5 beyond the template face. Each node of the
c region goes to the nearest point of its template line, which runs
c through its template node along the direction: along the sweep its
c coordinate stays, across it the region takes the template's pattern, the
c evenly spaced -1/3 and 1/3 becoming -0.8 and 0.5, and 0 becoming 0.2
c (the y values of parts 2-8, the z values of parts 10-16), whatever the
c orientation; the vertices (the region's corners) stay where they are.
c Parts 1-8 (templates 1-4) are swept along k, where the template keeps its
c directions (orientations 1, 8, 4, 5); parts 9-16 (templates 5-8) along
c j, where the region face runs along k, then i, and the template along i,
c then k (orientations 2, 7, 3, 6). The deck has 8 x 24 + 8 x 36 = 480
c nodes (no part touches another) and 8 x 6 + 8 x 12 = 144 bricks.
lsdyna keyword
mof t.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 4 ; 1 2 3 ; 1 2 ; -1 -0.8 0.5 1 ; -1 0.2 1 ; -7 -6.5 ;
tmplt 1 1 1 4 3 1 1
endpart
block 1 4 ; 1 3 ; 1 3 ; -1 1 ; -1 1 ; -5.5 -4.5 ;
spp 1 1 1 2 2 2 kd 0 0 -6 1
endpart
block 1 2 3 4 ; 1 2 3 ; 1 2 ; 1 0.5 -0.8 -1 ; -1 0.2 1 ; -4 -3.5 ;
tmplt 1 1 1 4 3 1 2
endpart
block 1 4 ; 1 3 ; 1 3 ; -1 1 ; -1 1 ; -2.5 -1.5 ;
spp 1 1 1 2 2 2 kd 0 0 -3 2
endpart
block 1 2 3 4 ; 1 2 3 ; 1 2 ; -1 -0.8 0.5 1 ; 1 0.2 -1 ; 2 2.5 ;
tmplt 1 1 1 4 3 1 3
endpart
block 1 4 ; 1 3 ; 1 3 ; -1 1 ; -1 1 ; 3.5 4.5 ;
spp 1 1 1 2 2 2 kd 0 0 3 3
endpart
block 1 2 3 4 ; 1 2 3 ; 1 2 ; 1 0.5 -0.8 -1 ; 1 0.2 -1 ; 5 5.5 ;
tmplt 1 1 1 4 3 1 4
endpart
block 1 4 ; 1 3 ; 1 3 ; -1 1 ; -1 1 ; 6.5 7.5 ;
spp 1 1 1 2 2 2 kd 0 0 6 4
endpart
block 1 2 3 4 ; 1 2 ; 1 2 3 ; -1 -0.8 0.5 1 ; -7 -6.5 ; -1 0.2 1 ;
tmplt 1 1 1 4 1 3 5
endpart
block 1 4 ; 1 3 ; 1 3 ; -1 1 ; -5.5 -4.5 ; -1 1 ;
spp 1 1 1 2 2 2 jd 0 -6 0 5
endpart
block 1 2 3 4 ; 1 2 ; 1 2 3 ; 1 0.5 -0.8 -1 ; -4 -3.5 ; -1 0.2 1 ;
tmplt 1 1 1 4 1 3 6
endpart
block 1 4 ; 1 3 ; 1 3 ; -1 1 ; -2.5 -1.5 ; -1 1 ;
spp 1 1 1 2 2 2 jd 0 -3 0 6
endpart
block 1 2 3 4 ; 1 2 ; 1 2 3 ; -1 -0.8 0.5 1 ; 2 2.5 ; 1 0.2 -1 ;
tmplt 1 1 1 4 1 3 7
endpart
block 1 4 ; 1 3 ; 1 3 ; -1 1 ; 3.5 4.5 ; -1 1 ;
spp 1 1 1 2 2 2 jd 0 3 0 7
endpart
block 1 2 3 4 ; 1 2 ; 1 2 3 ; 1 0.5 -0.8 -1 ; 5 5.5 ; 1 0.2 -1 ;
tmplt 1 1 1 4 1 3 8
endpart
block 1 4 ; 1 3 ; 1 3 ; -1 1 ; 6.5 7.5 ; -1 1 ;
spp 1 1 1 2 2 2 jd 0 6 0 8
endpart
merge
write
end
