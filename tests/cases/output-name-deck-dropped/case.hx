c a deck whose writer is not built: named, then dropped
nek5000
merge
write
end
