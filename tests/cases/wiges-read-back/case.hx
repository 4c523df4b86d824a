c Surfaces written by "wiges" are read back by "igesfile" in the same run:
c a Hermite patch surface as a spline surface (114) and a surface of
c revolution of a 2D cubic spline as the spline (112), its axis (110), the
c surface (120) and its placement (124).
sd 1 hermite 2 2 0000 0 0 2 4 0 2 0 4 2 4 4 2 ;
ld 1 csp2 00 1 0 2 1 3 3 ;
sd 2 cr 0 0 0 0 0 1 1
wiges back sl 1 2 ;
;
igesfile back.igs
end
