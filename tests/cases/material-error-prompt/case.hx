c After an error inside "lsdymats" the command ends: under "errmod 2" the
c suspended file hands over to the terminal at " control>", and "resume"
c goes on with the file
errmod 2
lsdyna keyword
lsdymats 3 1 solid
painfo
end
