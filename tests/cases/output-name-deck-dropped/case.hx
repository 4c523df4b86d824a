c a deck whose writer is not built: named, then dropped
abaqus
merge
write
end
