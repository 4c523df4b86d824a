c "atbo" takes the options 1 to 6 only.
sid 1 lsdsi 9 atbo 7 ;
