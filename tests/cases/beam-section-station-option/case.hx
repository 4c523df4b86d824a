c a word that is no option of a station, after one written
bsd 1 bna1 spcsd 0 area 2 ; spcsd 1 area 3 sdr5 1 1 ; ; ;
