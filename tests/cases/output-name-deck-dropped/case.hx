c a deck whose writer is not built: named, then dropped
sap2000
merge
write
end
