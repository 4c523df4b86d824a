c a DYNA3D shell material of type 22 with material axes option 3 whose
c section card gives 3e8 integration points: the reader made a table of
c 3e8 angles (2.4 GB) before it read the first; the count is held to what
c a table keyed by a number holds, and the material refused
readmesh dyna3d ang.d3 endpart
end
