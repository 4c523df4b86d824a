c LS-DYNA type 26 does not exist.
sid 1 lsdsi 26 ;
