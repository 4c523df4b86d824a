c a deck whose writer is not built: named, then dropped
gila
merge
write
end
