c The thermo-plastic melt (model 16) of a NIKE3D deck: its record words 54
c and 55 hold load curves only where "lctpt" and "lccpt" gave them, the
c Gurson reals "g1" and "g2" otherwise. Material 1's reals 2.0 and 3.0 are
c not looked up among the load curves; material 2's curve 7 is not defined
c and is warned of, its curve 1 is.
nike3d
mof melt.n
lcd 1 0 0 1 1 ;
nikemats 1 16 g1 2.0 g2 3.0 ;
nikemats 2 16 lctpt 7 lccpt 1 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
