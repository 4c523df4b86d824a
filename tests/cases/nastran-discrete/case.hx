c Point masses and springs of a NASTRAN deck after the solids: CMASS2
c cards of each mass, one per freedom: the mass on the translations, the
c inertias given on the rotations, none where none was given (the mass at
c a node fixed in z takes z too, its mass the model's; excluding the
c rotation about x leaves that out),
c a mass of 0 writes nothing; PELAS cards of the linear elastic, dashpot and plastic spring
c definitions numbered after the material slots, CELAS1 cards of the part
c springs (an end of three freedoms on each side gives three cards, one
c end of one freedom each gives one) and of the numbered springs (one to a
c mass point, whose end is the point's node; one whose definition does not
c exist, warned of and written all the same).
nastran
mof disc.bdf
spd 1 le 250
spd 2 dhpt 100 5
spd 3 iep 10 20 30
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
b 1 1 2 1 1 2 dz 1 ;
spdp 1 1 1 1 1 1 1 m 1 dx dy dz ;
spdp 2 2 1 2 2 1 1 s dx dy dz ;
spdp 2 1 1 2 1 1 2 m 1 dx ;
spdp 2 1 2 2 1 2 2 s dx ;
endpart
merge
npm 1 2 0 0 5.0 ;
pm 2 2.5 ;
pm 3 2.5 ixx 1.2345678 iyy 2.3456789e-3 izz 3.4567891 mrx ;
pm 4 0 ;
spring 1 n1 1 n2 8 dx1 dx2 dy1 dy2 dz1 dz2 sddn 1 ;
spring 2 n1 2 pm2 1 dx1 dx2 sddn 2 ;
spring 3 n1 3 n2 4 dy1 dy2 sddn 9 ;
write
end
