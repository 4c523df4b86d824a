c "wiges" writes a Hermite patch surface as a spline surface and a
c surface of revolution as its placement (the generatrix of a polyline is
c not written); a sphere is passed over. The short name is the last eight
c characters of the name.
title IGES output of two surfaces
sd 1 hermite 2 2 0000 0 0 2 4 0 2 0 4 2 4 4 2 ;
ld 1 lp 1 0 2 5 ;
sd 2 cr 1 2 3 0 0 -2 1
sd 3 sp 0 0 0 1
wiges hermite1x sl 1 3 2 ;
;
wiges none sl 3 ;
;
end
