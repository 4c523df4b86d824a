c A part whose default material is 0 makes no element, and says so.
block 1 2; 1 2; 1 2; 0 1 0 1 0 1
mate 0
endpart
end
