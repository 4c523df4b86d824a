c The SAP2000 file of an output name in a folder where nothing can be made:
c "sapmesh.igs" is made in the current directory, as its format names it,
c and nothing is tried in the output name's folder.
sap2000
mof /proc/hexmaker
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
