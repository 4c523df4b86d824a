c A mesh reader that is not built says so and takes its operands: the
c file name is not read as a command, and the run goes on
readmesh dynain x.k
painfo
end
