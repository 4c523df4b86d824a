c Faces of a part as surfaces: "sd 5 face" (the face j = 1 of the 5 x 3 x 3 block) and
c "sd 6 face" (the face k = 2) are recorded inside the part and built once the part is
c generated, as grid surfaces; a region that is no face and a face outside a part are
c refused
errmod 2
block 1 3 5; 1 3; 1 3; 0 2 4; 0 2; 0 2
sd 5 face 1 1 1 3 1 2
sd 6 face 1 1 2 3 2 2
sd 7 face 1 1 1 2 2 2
endpart
sdinfo
sd 8 face 1 1 1 3 1 2
end
