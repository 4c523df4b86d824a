c The STAR-CD files of two merged blocks, named from the whole output name
c (a folder in it): a row of two bricks of a "solid" material with a wall
c on its lower i face and an inlet on a face collapsed to a triangle with
c its corners 1 and 2 equal (turned silently, the repeated vertex last),
c and a brick of a material of no type (type 1). No file takes the output
c name itself. The files are compared byte for byte; the test
c starcd.starcd-files-blocks reads them back against the ABAQUS deck.
starcd
starmats 1 solid ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
starbc 1 1 1 1 2 2 4 0 wall
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
pb 2 1 2 2 2 2 z 0
starbc 1 1 1 2 1 2 5 0 inlet
endpart
merge
stp 0.0001
write
abaqus
mof out/blocks.inp
write
end
