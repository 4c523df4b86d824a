c The SAP2000 file in the folder of an output file that cannot be written:
c "sapmesh.igs" cannot be made there, the run ends with the write error
c and an error status, and nothing is written anywhere else.
sap2000
mof /proc/hexmaker
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
