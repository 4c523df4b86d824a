c the full report of each NASTRAN kind: the beam's release flags, pairs and
c stations with their stress points, the offset rods' lumped areas (a
c material not given is 0), the curved beam's and the bar's first station,
c the pipe, rod, tube; the cable and the beam of three stations print
c their common lines only; a beam without stations and offset rods of
c no cross section type
bsd 1 bna1 dx1 ry1 rz2 shstf 0.8 0.9 shrlf 0.1 0.2 nsmmi 3 warp1 4
cengrav 1 2 3 4 neuaxis 5 6 7 8
spcsd 0 area 2 iyy 1 izz 3 iyz 0.5 ixx 4 mass 0.1
sdr1 1 1 sdr2 1 -1 sdr3 -1 -1 sdr4 -1 1 ;
spcsd 1 area 3 ; ; ;
bsd 2 bna2 area 4 iyy 1 izz 2 iyz 0.3 ixx 5 mass 0.2 shstf 1 1
cengrav 0.1 0.2 neuaxis 0.3 0.4
cstype 2 cscrv 0 0 1 1 ; cssar 0.5 0.6 ; cssmat 3 ; ; ; ;
bsd 3 bna3 area 2 iyy 1 izz 1 ixx 2 rb 10 thetab 30 shstf 1 1 sdr2 1 2
mass 0.1 rc 0.2 zc 0.3 deltan 0.4 ; ;
bsd 4 bna4 fsi 1 mcsr 2 wth 0.1 ip 5 rb 10 thetab 45 mass 0.2 rc 0.3 zc 0.4 ; ;
bsd 5 bna5 dz2 area 3 iyy 1 izz 2 iyz 0 ixx 4 mass 0.5 shstf 1 1 sdr1 1 1 ; ;
bsd 6 bna6 area 1 ixx 2 tsc 3 mass 4 ; ;
bsd 7 bna7 od 2 wth 0.1 mass 0.5 od2 2.5 ; ;
bsd 8 bna8 islack 1 itens 2 ats 3 area 4 iyz 5 ; ;
bsd 9 bna9 ky 0.5 sob yesa csda a 2 ; ; sthi 1 ;
bsd 10 bna1 ; ;
bsd 11 bna2 ; ;
bsinfo 1
bsinfo 2
bsinfo 3
bsinfo 4
bsinfo 5
bsinfo 6
bsinfo 7
bsinfo 8
bsinfo 9
bsinfo 10
bsinfo 11
