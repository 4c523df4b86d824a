c a word that is no option of a kind loop
bsd 1 bna6 area 1 iyy 2 ;
