c The DYNA3D materials of types 44 to 70 with their values; a damage
c function of three values is warned of and the file goes on; fourteen
c scale factors are refused and end the file
dyna3d
dynamats 44 44 ec 1e6 ed 2e6 prc 0.1 prd 0.2 sigy 1e5 ca 1 hys 2e5 dr 3 rvlup 0.2 nu 0 n 1 ;
dynamats 45 45 pr 0.2 ft 3e6 lstrch 100 edrop 1 lcid 7 vdf 0 0.5 1 ; b3 1.15 a2y 0.01 ;
dynamats 46 46 smat 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 aopt 2 vy 1 beta 45 ;
dynamats 50 50 ex 1e11 ey 1e10 aopt 0 popt 1 vz 1 beta 30 ;
dynamats 56 56 em 3e9 fex 2.3e11 fvf 0.6 aopt 2 ax 1 dy 1 ;
dynamats 62 62 em 3e9 ehigh 100 am 0.1 ;
dynamats 63 63 kinf 1e9 g1inf 1e6 rtime 0.01 ;
dynamats 64 64 g0 77e9 ft 2e9 ispall ec5 5 ec9 9 ;
dynamats 65 65 ft 3e6 fc 30e6 uleng 1 unsp 1 lcid 2 ;
dynamats 70 70 e 30e9 pr 0.2 sform 1 sdist 2 ;
dynamats 71 45 vsf 1 2 3 4 5 6 7 8 9 10 11 12 13 14 ;
