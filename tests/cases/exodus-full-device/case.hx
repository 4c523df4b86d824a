c An EXODUS II file named on a device: the library's file would take the
c device's place, so it is refused with the write error and an error
c status, and the device is left as it is.
exodusii
mof /dev/full
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
