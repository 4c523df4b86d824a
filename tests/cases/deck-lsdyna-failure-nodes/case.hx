c Two flat blocks of 2 x 2 shells merged along the edge x = 2, its three
c places failure nodes of strain 0.25 in both blocks. The end places are
c met by two shells each, the middle one by four: the first shell keeps
c the merged node, every other takes a new one (1 + 3 + 1 new nodes, 16
c to 20, after the 15 merged nodes). The deck writes them at their
c parents, the shells on their own copies, and ties each parent with its
c copies at the failure strain; the failure conditions are not reported
c as unwritten.
lsdyna keyword
mof fail.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0
fn 3 1 1 3 3 1 0.25
endpart
block 1 2 3; 1 2 3; 1; 2 3 4; 0 1 2; 0
fn 1 1 1 1 3 1 0.25
endpart
merge
stp 1e-6
write
end
