c a material of five digits in the ALE3D deck: its count of materials
c filled the first control card's four columns with asterisks
ale3d
mate 100000
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
