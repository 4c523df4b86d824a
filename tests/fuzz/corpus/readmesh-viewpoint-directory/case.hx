c ViewPoint files that are a directory: the run ended with status 1 and no
c word of what failed
readmesh viewpoint sub sub
end
