c A DYNA3D deck written by the project of a brick with three spring and
c damper definitions (a linear spring, a spring and damper of two
c materials, an inelastic spring), two springs between nodes, two point
c masses and analysis options of several control cards (termination
c time, report interval, restarts, relaxation, hourglass and bulk
c viscosity on card 10, shell options, the limiting time step curve),
c read in the large format and written again: the same cards come back.
dyna3d
mof back.d3
readmesh dyna3d own.d3 endpart
merge
write
end
