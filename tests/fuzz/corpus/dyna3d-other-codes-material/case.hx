c a material of the ANSYS command written by the DYNA3D deck: its record
c read as a DYNA3D one, -3.160E+18 in every property
ansymats 1 stif45 ex 1e9 ; ;
dyna3d
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
