c Tractions of an ANSYS deck: two tractions on face sets of a block, each
c an element type of SURF154 numbered above the materials and the shell's
c real-constant set, with its options, real-constant set, material and
c type, the set's nodes selected (packed NSEL lines, once before ESURF and
c once before the surface elements are selected), and the SFE card of the
c magnitude and the direction with an empty field before them; a traction
c after the first selects all elements before its ESURF. A traction
c on a face set that holds no faces (named after "fset": made empty)
c writes nothing and keeps its number, and the run says it is not written.
ansys
mof tr.ans
ansymats 1 stif45 ex 1e9 ; ;
ansymats 2 stif181 ex 1e9 ; ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
fset 1 1 2 3 2 2 or top
fset 3 1 1 3 2 2 or side
endpart
block 1 2; 1 2; 1; 5 6; 0 1; 0
mate 2
th 1 1 1 2 2 1 0.1
endpart
merge
tract top 1 1.5 0 0 -1
tract fset nothing 1 2.5 1 0 0
tract side 1 3.5 1 0 0
write
end
