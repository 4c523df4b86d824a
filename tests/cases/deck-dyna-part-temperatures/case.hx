c The temperatures of two parts of one brick each ("temp"), the first's
c face i = 2 given its own by te, written as DYNA3D and fixed-format
c LS-DYNA decks: temperature data option II, a card a node, holds the
c first part's 12.34567 at its face i = 1, te's 45.67891 at its face
c i = 2 and the second part's 23.45678 at its nodes; the shared face
c merged, its nodes keep te's. The build before wrote 0 on every node but
c te's four.
dyna3d
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
temp 12.34567
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
te 2 1 1 2 2 2 45.67891
endpart
temp 23.45678
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
endpart
merge
t 0.001
mof temps.d3
write
lsdyna fixed
mof temps.dyn
write
end
