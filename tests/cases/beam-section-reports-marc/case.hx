c the full report of each MARC kind: the thin-walled curves with their
c thicknesses, lengths, slopes and divisions (and their default wall for
c the kinds that have one), a curve of one point and one of none; the
c elastic kinds' areas and inertias as means of their two ends; divisions
c too many for their field
bsd 1 marc13 cscrv 0 0 1 0 1 2 ; vcssth 0.1 0.2 0.3 0.4 ; csslen 1 2 ;
cssslp 1 0 0 1 0 1 1 0 ; csdiv 4 6 ; ; ;
bsd 2 marc14 thick 0.2 radius 3 cscrv 0 0 2 0 ; cssth 0.3 ; ; ;
bsd 3 marc25 ; ;
bsd 4 marc76 thick 0.1 ; ;
bsd 5 marc79 cscrv 1 1 ; ; ;
bsd 6 marc31 area 2 thick 0.2 radius 3 bend 50 iyy 1 izz 2 ixx 3
etsay 0.5 etsaz 0.6 ; ;
bsd 7 marc52 area 2 ; ;
bsd 8 marc98 etsay 1 ; ;
bsd 9 marc13 cscrv 0 0 1 0 ; csdiv 1e30 ; ; ;
bsinfo 1
bsinfo 2
bsinfo 3
bsinfo 4
bsinfo 5
bsinfo 6
bsinfo 7
bsinfo 8
bsinfo 9
