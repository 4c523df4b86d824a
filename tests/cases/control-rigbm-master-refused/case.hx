c A rigid body merge with a master material that is not positive is
c refused at that number, not after a slave is looked for on the next line
rigbm 0
rigbm 1 2
end
