c a traction's element type numbered above material 99999: "ET,****"
ansys
mate 99999
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
fset 1 1 2 2 2 2 or top
endpart
merge
tract top 1 1.5 0 0 -1
write
end
