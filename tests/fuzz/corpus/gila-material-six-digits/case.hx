c a material numbered 100000: the GILA connectivity lines gave it five
c columns of asterisks
gila
mate 100000
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
