c The discrete elements of the ANSYS deck on one brick: springs of the
c spring surfaces (a translational pair of all three translations, a pair
c of x only written as a COMBIN14 of that freedom, KEYOPT(2) 1, a pair of
c no codes written with both spring types) and of "spring" (one of all
c translations, one to a mass point),
c each surface and each numbered spring with a real-constant set of its
c own; point masses of "pm" (a node fixed in z, whose mass takes z all
c the same, a mass fixed in rotation about x, one without inertias) before the mass point of "npm", each
c mass with its own set: no set is defined twice. The test
c ansys.discrete reads this deck and the ABAQUS deck written after it.
ansys
mof disc.ans
ansymats 1 stif45 ex 1e9 ; ;
spd 1 le 250
spd 2 dhpt 100 5
spd 3 iep 10 20 30
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
b 1 1 2 1 1 2 dz 1 ;
spdp 1 1 1 1 1 1 1 m 1 dx dy dz ;
spdp 2 2 1 2 2 1 1 s dx dy dz ;
spdp 2 1 1 2 1 1 2 m 1 dx ;
spdp 2 1 2 2 1 2 2 s dx ;
spdp 1 2 1 1 2 1 3 m 1 ;
spdp 1 2 2 1 2 2 3 s ;
endpart
merge
npm 1 2 0 0 5.0 ;
pm 2 2.5 ixx 1 iyy 2 izz 3 ;
pm 3 2.5 ixx 1 iyy 2 izz 3 mrx ;
pm 4 3.5 ;
spring 1 n1 1 n2 8 dx1 dx2 dy1 dy2 dz1 dz2 sddn 1 ;
spring 2 n1 2 pm2 1 sddn 2 ;
write
abaqus
mof disc.inp
write
end
