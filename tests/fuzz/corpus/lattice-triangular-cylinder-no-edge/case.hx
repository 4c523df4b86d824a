c A triangular lattice on a cylinder of radius 2 at edge 0.85 inside a
c triangle of three points on it: its central row and the rows beside it
c hold no node inside the boundary but the centre, which was written as a
c node that no element holds, with NORMAL TERMINATION
lsdyna keyword
sd 1 cy 0 0 0 0 0 1 2
curd 1 lp3
0.7653668647301797 1.8477590650225735 0.4077136664443801
0.39018064403225666 1.9615705608064609 0.0770280770106
2.0 0.0 0.2733846937973925
; ;
lattice 1 0 1 1 30 1.1111404660392046 1.6629392246050905 0.13752896986900087 1.0049377345554626 0.7236598778059291 0.12647563334278455 1 0.8483862684746408 2
endpart
merge
write
