c A block of two elements each way, read by "include"
block 1 3;1 3;1 3;0 1;0 1;0 1;
endpart
