c load arrivals of each source kind over two distributions; a distribution
c number 0 is refused without ending the run, an unknown arrival option ends it
dist 3 gauss 2 1 0.5
distribu 1 table 0 1 2 3 ;
arri 7 poin 0 0 2 velo 2 toff 1 cosi cl 1 cg 9 deca 2 r2 ;
arri 7 line 0 0 1 1 0 0 deca 1 exp 2 ;
arri 7 plane 0 0 -1 0 0 1 deca 2 linear 1 ;
arri 8 laser 3 0 0 -1 0 0 1 deca 1 cons ;
dist 0
arri 9 poin 0 0 1 bogus ;
