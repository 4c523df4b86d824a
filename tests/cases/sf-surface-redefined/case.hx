c A surface redefined inside the part, after the "sf" that names it: the
c part is built on the new definition, the sphere of radius 2 (the face
c i = 1 through x = -2), not on the radius-3 sphere the "sf" first saw.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd 1 sp 0 0 0 3
block 1 3; 1 3; 1 3; -1 1 -1 1 -1 1
sf 1 1 1 1 2 2 sd 1
sd 1 sp 0 0 0 2
endpart
merge
write
end
