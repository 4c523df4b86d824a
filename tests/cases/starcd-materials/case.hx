c The three STAR-CD cell types at " control>", a second definition of one
c number, then a word other than ";" after the type, which ends the file
starmats 1 fluid ;
starmats 2 solid ;
starmats 3 baffle ;
starmats 2 baffle ;
starmats 7 fluid x
