c A fiber composite with three material angles: they go to the side lists
dyna3d
dynamats 1 22 beta 0 45 90 ; ;
end
