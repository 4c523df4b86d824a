c NE/NASTRAN materials with their plies from four lists (the counts differ:
c a warning, and the run goes on), its cards, then a shell application
c outside 0 to 4, which ends the run
nenstopt
grav 1 9.81 0 0 -1 tid2 7 cid 3
ddamdat 2 surface hull 0.5 1 2 3 4 5 6 7 8 9 10 11 12 xshk zshk elastic
nlparm 3 10 iter u w maxls 4
nensmats 12 1 e 2e11 nu 0.3 pcomp pcmat 1 2 3 ; pcthck 0.5 ; ;
nensmats 12 1 rho 7800 mapp 7 ;
