c a DYNA3D deck whose rules follow a rule defined at the largest number:
c they were numbered past what the control cards announce
dyna3d
bind 99999 1 0 0 1 ;
readmesh dyna3d own.d3 endpart
merge
write
end
