c A KIVA-4 grid file that cannot be written (its name a link to the full
c device): the write's report ends the run, and the file is not said to be
c made, nor counted.
kiva
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
