c The 1D property and element cards of a NASTRAN deck. The elements are of
c material 7, that of "nastmats" 7, so the property numbers count on from 7: PBEAM 8 of the
c section with stations (end A at 0.0 first, the station at 0.5 with
c "YES", end B at 1.0 last although it was given first, the shear and
c mass-moment pairs and the centre and neutral-axis points), PBAR 9 with
c the stress points of its station and PBAR 10 of the same section with
c material 3, PROD 11, PTUBE 12, PBEND 13 (curved beam) and 14 (pipe),
c PBCOMP 15 with its two lumped areas, PBAR 16 of a bar without stress
c points: one line. The beams are the first elements, from 101: CBEAM
c with a vector and the section's releases, CBAR with an orientation
c node, CROD, CTUBE, CBEND, and a cable section the deck has no card for
c (its number 112 is skipped with a warning); then the CHEXA cards. The
c second part's twelve beams have no orientation: ten warnings and the
c count.
nastran
mof beams.bdf
offset nodes 1000 bricks 100 ;
nastmats 7 1 e 2e11 nu 0.3 rho 7800 psolid ;
bsd 1 bna1 dx1 rz2 shstf 0.8 0.9 nsmmi 3 warp1 4
cengrav 1 2 3 4 neuaxis 5 6 7 8
spcsd 1 area 1 ;
spcsd 0 area 2 iyy 1 izz 3 iyz 0.5 ixx 4 mass 0.1 sdr1 1 1 sdr2 1 -1 ;
spcsd 0.5 area 1.5 ; ; ;
bsd 2 bna5 area 3 iyy 1 izz 2 ixx 4 mass 0.5 shstf 1 1 sdr1 1 1 ; ;
bsd 3 bna6 area 1 ixx 2 tsc 3 mass 4 ; ;
bsd 4 bna7 od 2 wth 0.1 mass 0.5 od2 2.5 ; ;
bsd 5 bna3 area 2 iyy 1 izz 1 ixx 2 rb 10 thetab 30 shstf 1 1 sdr2 1 2 mass 0.1 rc 0.2 zc 0.3 deltan 0.4 ; ;
bsd 6 bna4 fsi 1 mcsr 2 wth 0.1 ip 5 rb 10 thetab 45 mass 0.2 rc 0.3 zc 0.4 ; ;
bsd 7 bna2 area 4 iyy 1 izz 2 iyz 0.3 ixx 5 mass 0.2 shstf 1 1
cengrav 0.1 0.2 neuaxis 0.3 0.4
cstype 2 cscrv 0 0 1 1 ; cssar 0.5 0.6 ; cssmat 3 ; ; ; ;
bsd 8 bna8 area 4 ; ;
bsd 9 bna5 area 1 ; ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
mate 7
ibm 1 1 1 2 1 1 1 1 7 v 0 0 1 1
ibm 1 2 1 2 2 1 1 1 7 j 2
ibm 1 1 2 2 1 2 1 1 7 none 3
ibm 1 2 2 2 2 2 1 1 7 v 0 1 0 4
jbm 1 1 1 1 2 1 1 1 7 i 5
jbm 2 1 1 2 2 1 1 1 7 i 6
jbm 1 1 2 1 2 2 1 1 7 i 7
jbm 2 1 2 2 2 2 1 1 7 i 8
kbm 1 1 1 1 1 2 1 1 7 i 9
kbm 2 1 1 2 1 2 1 1 3 i 2
endpart
block 1 4 ; 1 2 ; 1 2 ; 0 3 ; 3 4 ; 0 1 ;
mate 7
ibm 1 1 1 2 2 2 2 2 7 none 1
endpart
merge
write
end
