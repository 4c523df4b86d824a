c A block of two elements each way, found in the folder "cd" changed to
block 1 3;1 3;1 3;0 1;0 1;0 1;
endpart
